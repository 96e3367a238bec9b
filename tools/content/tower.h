#pragma once

// The tower of the demo world.

#include <array>

#include "content/atlas.h"

namespace talvero::content {

/// The backdrops of a floor's three rooms.
inline constexpr auto kTowerMaps = std::to_array<int>({19, 20, 21});
/// Where the three points of a room stand.
inline constexpr auto kTowerSpots = std::to_array<Spot>({{490, 730}, {150, 620}, {480, 470}});
/// The figures of a box, before and after.
inline constexpr int kChestImage = 401, kOpenChestImage = 402;

}  // namespace talvero::content
