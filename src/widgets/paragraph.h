#pragma once

#include "widgets/scope.h"

namespace talvero {

/// Shrinks the type of a wrapped text until its lines fit, as long as it stays legible.
void shrinkToHeight(TextField& field, double height);

/// Plain text of unknown length, wrapped to `box` and centred in its height. The type shrinks until the lines fit.
GTextField& paragraph(Scope& ui, std::string_view text, const Rect& box, TextFormat format = F9,
                      TextAlign align = TextAlign::Left);

}  // namespace talvero
