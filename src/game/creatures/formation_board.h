#pragma once

// What the player's own line-up and another player's have in common.

#include "game/creatures/creature_parts.h"
#include "protocol/creature.h"
#include "widgets/scroll_controller.h"

namespace talvero {

constexpr std::array<Point, kLineUpSlots> kSlotPositions{
    {{75, 380}, {245, 380}, {415, 380}, {35, 550}, {205, 550}, {375, 550}}};

/// The ground with its six places, and the line-up's fight power under them.
class FormationBoard : public Scope {
public:
    FormationBoard();

    void setFightPower(std::int64_t power);

private:
    Ref<GTextField> power_;
};

/// The portrait that stands in a slot, with its selection ring. Only the portrait takes input.
class SlotFigure : public Scope {
public:
    SlotFigure();

    void setShowHole(bool on);

protected:
    void bringToFront() { parent()->addChild(*this); }

    GBitmap& portrait_ = add<GBitmap>().at({1, -110}).scaled(GameConfig::SCALE_ROLE_RATE);

private:
    GMovieClip& ring_ = add<GMovieClip>(effectUrl(17)).at({91, 50}).shown(false);
};

/// The scrolling panel under the board that describes the selected creature. Its owner fills the two item slots.
class CreatureDetails : public ScrollController {
public:
    CreatureDetails(double height, ItemSlot::Plus plus);

    /// Null empties the panel.
    void show(const PetRecord* pet, std::string_view potentialPrefix = {});

    ItemSlot& antique;
    ItemSlot& portrait;
    ItemSlot& book;

private:
    Scope& texts_ = content().group();
};

}  // namespace talvero
