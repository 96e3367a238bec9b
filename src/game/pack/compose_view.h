#pragma once

#include "game/pack/fragment_picks.h"
#include "widgets/action_menu.h"

namespace talvero {

/// Composes six fragments of one star class into one of a higher class. Its slots are all full or all empty.
class FragmentCompUIView : public Screen, public Singleton<FragmentCompUIView> {
public:
    /// Fills the slots, now or at the next opening.
    void setData(FragmentPicks picks);
    void clearSelect() { setData(FragmentPicks()); }

private:
    void build(Scope& ui) override;
    void left() override;
    void buildSlots(Scope& forge);
    void buildCost(Scope& forge) const;
    void autoSelect();
    void selectByHand();
    /// Offers the three star classes; `chosen` gets the first six fragments of one that has as many.
    void askForStar(std::string title, const std::function<MenuEntry(int star)>& entry,
                    const std::function<void(FragmentPicks)>& chosen);

    FragmentPicks picks_;
    ActionMenu starMenu_;
};

}  // namespace talvero
