#pragma once

#include "game/pack/picker_view.h"

namespace talvero {

/// What a tap on a creature's antique or book slot opens: the actions on the worn item, or else the list to choose one.
void openEquipment(int petID, int mainType);
/// The `gameID` of the creature that wears an item, or 0.
int wearerOf(int itemID);

/// Every item of one kind. The worn ones show ticked, and a tap on such a tick offers to take the item off.
class ReplaceUIView : public PickerView, public Singleton<ReplaceUIView> {
public:
    /// Over the current screen, which it returns to.
    void open(int mainType, int petID);
    /// The chosen item has been put on.
    void returnCHandler();

private:
    Setup setup() const override { return {.title = "装备替换", .mainType = copyType, .rowPitch = 129}; }
    bool showsTick(int gameID) const override;
    void tapTick(int gameID) override;
    void confirm(const std::vector<int>& gameIDs) override;

    int copyType = GameConfig::TYPE_ANTIQUE;
    /// The creature to equip.
    int RenIDID = 0;
};

/// The item detail window of a worn item, with what can be done to it.
class UpDateItemTip : public Singleton<UpDateItemTip> {
public:
    void init(const ItemRecord& item, int petID);
    /// An item has been taken off.
    void XieReturnOK() const;

private:
    Ref<Scope> actions_;
};

}  // namespace talvero
