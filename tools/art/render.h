#pragma once

#include <string>

#include "art/pack.h"

namespace talvero::art {

/// Paints the picture and writes it to `file`. False when either fails.
bool render(const Picture& picture, const std::string& file);

}  // namespace talvero::art
