#pragma once

#include "widgets/scope.h"

namespace talvero {

/// Plain text of unknown length, wrapped to `box` and centred in its height. The type shrinks until the lines fit.
GTextField& paragraph(Scope& ui, std::string_view text, const Rect& box, TextFormat format = F9,
                      TextAlign align = TextAlign::Left);

}  // namespace talvero
