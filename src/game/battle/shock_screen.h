#pragma once

#include <array>

#include "core/singleton.h"
#include "platform/geometry.h"
#include "platform/signal.h"

namespace talvero {

/// The steps of a shake, of a figure or of the whole screen. The last puts it back.
constexpr auto kShakeOffsets = std::to_array<Point>(
    {{-12, 10}, {9, -7}, {5, 2}, {-6, -2}, {5, 3}, {3, 0}, {-3, -2}, {2, 3}, {-1, -2}, {1, 1}, {0, 0}});

class ShockScreen : public Singleton<ShockScreen> {
public:
    /// Shakes the whole application. A shake under way starts over.
    void shock();

private:
    Connection shaking_;
};

}  // namespace talvero
