/*
 * Runs the list, the ticks and the confirm button for its subclasses. `build` asks for the setup
 * once, and everything after that reads `setup_`. Taps and store changes both work on `chosen_`,
 * whose signal redraws the boxes and the button. `offered` is the one source of valid ids: it
 * fills the list, prunes the ticks and filters the choice once more before `confirm`.
 */
#include "game/pack/picker_view.h"

#include "game/common/routes.h"
#include "game/common/top_bar.h"
#include "game/pack/pack_rows.h"
#include "widgets/prompts.h"
#include "widgets/tip_control.h"

namespace talvero {

void PickerView::build(Scope& ui) {
    setup_ = setup();
    // Replaced before anything connects to it, so a choice from the last opening is not carried
    // over.
    chosen_ = Ticks<>(setup_.maxTicks == 1 ? Ticks<>::Radio : Ticks<>::Several);
    topBar().hideBtns();

    ui.panel(setup_.title);
    ui.innerFrame({24, 280, 590, 588});
    ui.backButton().onTap([] { navigator().back(); });
    if (setup_.closeButton) ui.closeButton().onTap(closeFeature);
    okBtn_ = ui.button("确认", "39.png").at({273, 885}).onTap([this] { pressConfirm(); });
    list_ = ui.rows({33, 290, 573, 565}, setup_.rowPitch);

    // Connected ahead of the first `reload`, so that changes to the choice made there can reach
    // the button.
    ui.hold(chosen_.changed.connect([this] { okBtn_->setVisible(hasChoice() || !setup_.hideIdleConfirm); }));
    ui.hold(packStore().changed.connect([this](int mainType) {
        if (mainType == setup_.mainType) reload();
    }));
    reload();
    // Has to follow `reload`, which fills the list. The count check keeps `front` from being
    // called on an empty vector.
    if (setup_.tickFirst && list_->count() > 0) chosen_.set(offered().front(), true);
}

std::vector<int> PickerView::offered() const {
    if (setup_.mainType == GameConfig::TYPE_PET) {
        return packStore().petIDs([this](const PetRecord& pet) { return offersPet(pet); });
    }
    return packStore().itemIDs(setup_.mainType, [this](const ItemRecord& item) { return offersItem(item); });
}

void PickerView::reload() {
    std::vector<int> gameIDs = offered();
    // Ticks of records no longer offered are dropped before the rows are drawn. This also has to
    // come before the ids are moved into the list.
    chosen_.assign(chosen_.among(gameIDs));
    list_->show(std::move(gameIDs), [this](Scope& row, int gameID) { buildRow(row, gameID); });
}

void PickerView::buildRow(Scope& row, int gameID) {
    if (setup_.mainType == GameConfig::TYPE_PET) {
        const PetRecord& pet = *packStore().pet(gameID);
        ItemIcon& portrait = row.add<PetElement>(pet).image;
        if (setup_.inspectPets) portrait.onTap([this, pet] { openAttributeTip(pet, this); });
        if (!setup_.teamBadges) portrait.setInTeamLable(false);
    } else {
        const ItemRecord& item = *packStore().item(gameID);
        row.add<AncientElement>(item).image.onTap([item] { TipControl::getInstance().show(item); });
    }
    addTickBox(row, gameID);
}

void PickerView::addTickBox(Scope& row, int gameID) {
    GSelectButton& box = row.add<GSelectButton>().at(PackElementP::kTickBox).onTap([this, gameID] {
        tapTick(gameID);
        chosen_.changed.emit();  // the box has flipped itself, even if the choice has not changed
    });
    // With `maxTicks` 3, the third tick hides the unticked rows, and removing one brings them
    // back. The references to the row and box stay valid because the row itself holds the
    // connection.
    const auto redraw = [this, &row, &box, gameID] {
        const bool full = setup_.maxTicks > 1 && chosen_.ids().size() >= setup_.maxTicks;
        box.setCurSelected(showsTick(gameID));
        row.setVisible(!full || isChosen(gameID));
    };
    row.hold(chosen_.changed.connect(redraw));
    redraw();
}

// A radio button is only ever set, so a second tap cannot leave the list without a choice. With
// several ticks allowed, a tap toggles.
void PickerView::tapTick(int gameID) {
    chosen_.set(gameID, setup_.maxTicks == 1 || !isChosen(gameID));
}

void PickerView::pressConfirm() {
    const std::vector<int> gameIDs = chosen_.among(offered());
    if (!gameIDs.empty()) return confirm(gameIDs);
    // Without `tickFirst` an empty choice is ignored silently.
    if (setup_.tickFirst) prompt(list_->count() == 0 ? "没有可选择契兽" : "没有选择契兽");
}

bool PickerView::guideCheckBox() {
    return list_ && guideTap(list_->find<GSelectButton>(0));
}

bool PickerView::guideOkBtn() {
    return guideTap(okBtn_.get());
}

}  // namespace talvero
