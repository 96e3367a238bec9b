#pragma once

#include <vector>

#include "platform/renderer.h"

namespace talvero {

/// Rectangles that do not overlap, outside of which two frames look the same.
std::vector<Rect> damageBetween(const std::vector<Draw>& before, const std::vector<Draw>& after);

}  // namespace talvero
