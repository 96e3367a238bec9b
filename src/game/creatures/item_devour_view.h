#pragma once

#include "game/creatures/devour_parts.h"
#include "game/creatures/devour_picker.h"
#include "protocol/refine.h"
#include "widgets/scroll_controller.h"

namespace talvero {

/// An antique or a book devours up to six others of its kind.
class OldBookUIView : public CreatureScreen, public Singleton<OldBookUIView> {
public:
    /// For the next visit; a `devourerID` of 0 lets the player choose.
    void setDevourer(int mainType, int devourerID);

    /// The answer to a preview.
    void returnGuJi(const DevourPreviewRecord& preview);
    /// The answer to a commit.
    void returnTunOk(const DevourPreviewRecord& result);

    /// The tutorial points at the top left slot, which is the last one.
    bool guideTunShiGuWu() { return guideTap(foodSlots_.back().get()); }
    bool guideTunShiBtn() { return !copyArr.empty() && guideTap(devourBtn_.get()); }
    bool guideCloseBtn() { return guideTap(closeBtn_.get()); }

private:
    void build(Scope& ui) override;
    void left() override { copyArr.clear(); }
    void buildSlots(Scope& ui);
    void showHelp() const;
    bool devoursBooks() const { return mainType_ == GameConfig::TYPE_BOOK; }
    std::string titleStr() const { return devoursBooks() ? "古籍吞噬" : "古物吞噬"; }
    const ItemRecord* devourer() const;

    void choose(PetUIView::Role role);
    void openStarFilter();
    /// Shows the first six and asks what they would bring; with none, the devourer as it is.
    void setFood(std::vector<int> gameIDs);
    void showEffect(std::string_view depict);
    void commit();

    int mainType_ = GameConfig::TYPE_ANTIQUE;
    /// The devourer.
    int data = 0;
    /// The food, as the slots show it.
    std::vector<int> copyArr;
    /// The devourer of the last commit, whose answer does not name it.
    int fedID_ = 0;

    Ref<ItemSlot> devourerSlot_;
    std::array<Ref<ItemSlot>, kMostItemFood> foodSlots_;
    Ref<GTextField> level_, expectedLevel_;
    Ref<ScrollController> effect_;
    Ref<DevourGauge> gauge_;
    Ref<Scope> starFilter_;
    Ref<GSimpleButton> devourBtn_, closeBtn_;
};

}  // namespace talvero
