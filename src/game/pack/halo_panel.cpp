/*
 * Builds the window shared by the pop-ups for won creatures and fragments: a turning halo, the
 * picture before it, a name plate and a star figure. It returns `ui`, so that the caller can go on
 * to move the window.
 */
#include "game/pack/halo_panel.h"

#include <fmt/format.h>

#include "core/util.h"

namespace talvero::HaloPanel {
namespace {

constexpr Point kPrizeCentre{270, 150};
constexpr Millis kTurnPeriod = 80ms;
// A full turn takes 360 / 5 = 72 steps of 80 ms, or 5.76 seconds.
constexpr int kTurnDegrees = 5;

/// There are halos for the qualities 1 to 5; any other takes the first.
std::string haloPicture(int quality) {
    // Quality 3 gives 208.png, while 0 and 6 both give 206.png.
    return fmt::format("{}.png", 205 + (quality >= 1 && quality <= 5 ? quality : 1));
}

}  // namespace

Scope& build(Scope& ui, const HaloPrize& prize) {
    ui.frame(kSize);
    GBitmap& halo = ui.icon(haloPicture(prize.quality)).centredAt(kPrizeCentre);
    // The callback holds a reference to the halo and must not outlive it. The remainder keeps the
    // angle below 360.
    ui.every(kTurnPeriod, [&halo] { halo.setRotation(std::fmod(halo.rotation() + kTurnDegrees, 360)); });
    if (prize.isCreature) {
        ui.picture(roleUrl(prize.imageID)).centredAt(kPrizeCentre);
    } else {
        ui.add<ItemIcon>(prize.imageID, prize.quality, ItemIcon::Kind::Fragment)
            .at(kPrizeCentre - ItemIcon::kSize.centre());
    }
    ui.icon("204.png").centredAt({270, 302});
    ui.label(prize.caption, F14).fitted(420).centredAt({270, 302});
    ui.icon("205.png").at({470, 24});
    ui.label(std::to_string(prize.stars)).topRightAt({468, 28});
    return ui;
}

}  // namespace talvero::HaloPanel
