#pragma once

#include "protocol/pack.h"
#include "widgets/scroll_controller.h"

namespace talvero {

/// One skill: its orb if it has one, its heading and its description.
class skillTip : public Fluent<skillTip, Scope> {
public:
    skillTip(std::string_view orb, std::string_view heading, std::string_view text);
};

/// Everything about one creature, as a scrolling column.
class AttributeSheet : public ScrollController {
public:
    struct Style {
        bool careerLogos = false;
        /// Between a resonance's name and its effect.
        std::string_view resonanceSeparator;
        std::string_view introHeading;
        /// Gets the `mainType` of a tapped equipment slot.
        std::function<void(int)> onSlotTap;
    };

    explicit AttributeSheet(Style style);

    /// Keeps the scroll position. A creature whose `gameID` is 0 has no equipment slots.
    void show(const PetRecord& pet);

private:
    void addSlots(Scope& ui, const PetRecord& pet) const;
    void addFigures(Scope& ui, const PetRecord& pet) const;
    /// Returns where the lines end.
    double setGongMing(Scope& ui, const PetRecord& pet, double y) const;

    Style style_;
};

}  // namespace talvero
