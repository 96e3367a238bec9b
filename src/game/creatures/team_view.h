#pragma once

#include "game/creatures/player_element.h"

namespace talvero {

/// The line-up editor. Filling, replacing and removing are sent at once; moves wait for the next of these, or for the
/// screen's own way out.
class TeamView : public CreatureScreen, public Singleton<TeamView> {
public:
    /// How many creatures the player's level allows.
    static int getObjMaxCount();
    bool canAddObj() const { return curCount() < getObjMaxCount(); }
    bool isFielded(int gameID) const { return slotOf(gameID).has_value(); }
    /// Puts a creature into a slot, or 0 to empty it, and sends the line-up. One that replaces another is selected.
    void place(int gameID, int slot);

    bool guideJiaBtn() { return isBuilt() && guideTap(&elements_[4]->jiaContainer); }
    bool guideSelectPet();
    bool guideCloseBtn() { return guideTap(closeBtn_.get()); }

private:
    void entered() override;
    void build(Scope& ui) override;
    void buildSlots(Scope& ui);
    void buildDetails(Scope& ui);
    void buildActions(Scope& ui);
    void setProperty();

    void readLineUp();
    /// Empties the slots of creatures that have left the store, which is no change of the player's to send.
    void dropMissing();
    int curCount() const;
    std::optional<int> slotOf(int gameID) const;
    void chagePlayer(Point drop, PlayerElement& source);
    void getLastPos();
    void leave();
    void openPicker(int slot);
    void showAttributes();

    /// The line-up as shown, and as last sent or read.
    LineUp curPosArray{}, lastPos{};
    /// `curPosArray` outlives every way out but back and close.
    bool editing_ = false;
    /// The selected creature.
    int proData = 0;

    /// In the slot order of the build; dragging changes their slots, not this order.
    std::array<Ref<PlayerElement>, kLineUpSlots> elements_;
    Ref<FormationBoard> board_;
    Ref<GTextField> count_;
    Ref<CreatureDetails> details_;
    Ref<GSimpleButton> closeBtn_;
};

}  // namespace talvero
