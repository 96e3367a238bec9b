#pragma once

#include <string>
#include <vector>

#include "game/common/pack_store.h"
#include "widgets/row_list.h"
#include "widgets/screen.h"

namespace talvero {

/// A screen that lists the player's creatures, or items of one kind, with tick boxes and "确认".
/// A subclass says which records it offers and what a choice means. The list follows the `PackStore`; a creature's
/// icon opens its read-only attributes, an item's its detail window.
class PickerView : public Screen {
public:
    bool guideCheckBox();
    bool guideOkBtn();

protected:
    struct Setup {
        std::string title = "契兽";
        int mainType = GameConfig::TYPE_PET;
        /// With 1 the boxes are radio buttons. With more, the unticked rows hide once that many are ticked.
        std::size_t maxTicks = 1;
        /// The first row starts ticked, and "确认" on an empty list says "没有可选择契兽".
        bool tickFirst = false;
        double rowPitch = 130;
        bool teamBadges = true;
        /// A tap on a creature opens its attributes.
        bool inspectPets = true;
        bool closeButton = false;
        /// "确认" stays hidden while nothing is ticked.
        bool hideIdleConfirm = false;
    };

    /// Asked at every opening.
    virtual Setup setup() const = 0;
    virtual bool offersPet(const PetRecord&) const { return true; }
    virtual bool offersItem(const ItemRecord&) const { return true; }
    /// The ticked records in list order: at least one, and all of them in the store.
    virtual void confirm(const std::vector<int>& gameIDs) = 0;

    // For a list whose boxes mean more than the choice. The boxes are redrawn after every tap and store change.
    virtual bool showsTick(int gameID) const { return isChosen(gameID); }
    virtual void tapTick(int gameID);
    bool isChosen(int gameID) const { return chosen_.has(gameID); }
    bool hasChoice() const { return !chosen_.ids().empty(); }
    void clearChoice() { chosen_.clear(); }

private:
    void build(Scope& ui) final;
    std::vector<int> offered() const;
    void reload();
    void buildRow(Scope& row, int gameID);
    void addTickBox(Scope& row, int gameID);
    void pressConfirm();

    Setup setup_;
    Ticks<> chosen_;
    Ref<RowList> list_;
    Ref<GSimpleButton> okBtn_;
};

}  // namespace talvero
