#pragma once

#include <string>

#include "widgets/scope.h"

namespace talvero {

/// A creature or its fragment that the player has just won.
struct HaloPrize {
    bool isCreature = false;
    int imageID = 0;
    int quality = 0;
    /// The line on the name plate.
    std::string caption;
    /// The figure beside the star.
    int stars = 0;
};

namespace HaloPanel {

constexpr Size kSize{540, 430};
/// For the owner's title and buttons.
constexpr Point kTitle{34, 28};
constexpr double kButtonsY = 346;

/// Makes `ui` a centred window that presents the prize before a turning halo in the colour of its quality.
Scope& build(Scope& ui, const HaloPrize& prize);

}  // namespace HaloPanel
}  // namespace talvero
