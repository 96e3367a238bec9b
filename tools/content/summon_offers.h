#pragma once

#include "content/bestiary.h"

namespace talvero::content {

/// The pictures of the two creatures of which every player may take one for free, left and right.
inline constexpr std::array kFreeCreatures = {124, 123};

}  // namespace talvero::content
