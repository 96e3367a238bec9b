/*
 * Draws the parts shared by the line-up screens: the ground with its fight power, the figure in a
 * slot, and the panel on the selected creature. They hold no selection of their own; the owner
 * marks a figure with setShowHole and passes the matching creature to show.
 */
#include "game/creatures/formation_board.h"

#include <fmt/format.h>

#include "widgets/counters.h"

namespace talvero {
namespace {

constexpr double kDetailsHeight = 412;
constexpr double kLeftColumn = 86, kRightColumn = 326, kLine = 32;

void addResonances(Scope& ui, const PetRecord& pet) {
    for (int index = 0; const ResonanceRecord& resonance : pet.ResonateAttDes) {
        const int line = index / 2;
        const Point place{index % 2 == 0 ? kLeftColumn : kRightColumn, 280 + kLine * line};
        ui.label(resonance.name, resonance.propertyType > 0 ? F18 : F9).fitted(220).at(place);
        ++index;
    }
}

}  // namespace

FormationBoard::FormationBoard() {
    innerFrame({24, 280, 590, 663});
    icon("215.jpg").at({33, 290});
    for (const Point position : kSlotPositions) icon("25.png").at(position);
    power_ = label("", F17).fitted(380).anchoredAt({0, 0.5}, {50, 668});
}

void FormationBoard::setFightPower(std::int64_t power) {
    power_->setText(fmt::format("团队战斗力 {}", power));
}

SlotFigure::SlotFigure() {
    setMouseEnable(false, true);
    ring_.play();
    eachFrame([this] {
        // A hidden ring is not advanced, so unselected figures cost next to nothing per frame.
        if (ring_.visible()) ring_.update();
    });
}

void SlotFigure::setShowHole(bool on) {
    ring_.setVisible(on);
    // The ring alone is lost on a portrait of its own colour.
    portrait_.setGlow(on ? std::optional(Glow{.colour = 0xFFF27A, .blur = 14, .strength = 4}) : std::nullopt);
}

CreatureDetails::CreatureDetails(double height, ItemSlot::Plus plus)
    : ScrollController({33, 695, 573, height}),
      antique(content().add<ItemSlot>(plus, "古物").at({113, 6})),
      portrait(content().add<ItemSlot>(ItemSlot::Plus::Never).at({227, 6})),
      book(content().add<ItemSlot>(plus, "古籍").at({341, 6})) {
    // The slots were already added by the initialisers above, so the background has to go in at
    // index 0 to lie behind them.
    content().addChildAt(content().icon("217.png"), 0);
    // The text group is created after the slots and lies over them; without this it could catch
    // the taps meant for them.
    texts_.setMouseEnable(false, false);
    setScrollContainerH(kDetailsHeight);
}

void CreatureDetails::show(const PetRecord* pet, std::string_view potentialPrefix) {
    // Just the portrait slot is filled or emptied here. The antique and book slots keep what they
    // show until the owner changes them.
    portrait.show(pet);
    texts_.clear();
    if (!pet) return;
    Scope& ui = texts_;
    addFigure(ui, {10, 24}, "星级", pet->quality).fitted(44);
    addFigure(ui, {10, 62}, "等级", pet->level).fitted(44);
    ui.add<CareerLogo>(pet->career).at({450, 22});
    ui.label(GameConfig::careerName(pet->career)).fitted(108).at({450, 62});
    ui.label(fullName(pet->title, pet->name), F17).fitted(310).centredAt({280, 132});

    addFigure(ui, {kLeftColumn, 152}, "战力", pet->fightPower);
    addFigure(ui, {kRightColumn, 152}, "潜力", fmt::format("{}{}", potentialPrefix, pet->potentialLV));
    addFigure(ui, {kLeftColumn, 152 + kLine}, "生命", pet->life);
    addFigure(ui, {kRightColumn, 152 + kLine}, "体力", pet->energy);
    addFigure(ui, {kLeftColumn, 152 + 2 * kLine}, "武力", pet->force);
    addFigure(ui, {kRightColumn, 152 + 2 * kLine}, "智力", pet->intelligence);
    addResonances(ui, *pet);
}

}  // namespace talvero
