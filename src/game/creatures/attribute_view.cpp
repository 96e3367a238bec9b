/*
 * Shows a creature from a copy of its record. `open` stores the copy, and `followStore` later
 * replaces it with the store's; `refresh` redraws sheet and buttons from the copy. When the
 * creature has left the store, its last record stays on view with the id set to 0, which takes
 * away slots and actions.
 */
#include "game/creatures/attribute_view.h"

#include "game/common/pack_store.h"
#include "game/common/routes.h"
#include "game/creatures/attribute_handler.h"
#include "game/creatures/equipment.h"

namespace talvero {

void AttributeView::open(const PetRecord& pet, BaseView* wayBack) {
    data = pet;
    justOpened_ = true;
    navigator().setCurrentView(*this, wayBack);
}

void AttributeView::entered() {
    CreatureScreen::entered();
    // The first entry uses the flag up, so the record given to `open` survives it and later
    // entries read the store.
    if (!std::exchange(justOpened_, false)) followStore();
}

void AttributeView::build(Scope& ui) {
    ui.panel("契兽属性");
    ui.innerFrame(kInnerFrame);
    ui.backButton().onTap([] { navigator().back(); });
    sheet_ = ui.add<AttributeSheet>(AttributeSheet::Style{
        .careerLogos = true, .resonanceSeparator = ": ", .introHeading = "契兽介绍", .onSlotTap = [this](int mainType) {
            openEquipment(data.gameID, mainType);
        }});
    actions_ = ui.group().at({0, kButtonRow});
    refresh();
    ui.hold(packStore().changed.connect([this](int mainType) {
        if (mainType == GameConfig::TYPE_PET) followStore();
        // Changes of items redraw it too, because the slots show them.
        refresh();
    }));
}

void AttributeView::followStore() {
    if (const PetRecord* held = packStore().pet(data.gameID)) {
        data = *held;
    } else {
        data.gameID = 0;  // devoured or sold meanwhile
    }
}

void AttributeView::refresh() {
    sheet_->show(data);

    actions_->clear();
    // Copied into the handlers, which thus act on the creature that was drawn.
    const int gameID = data.gameID;
    if (gameID == 0) return;
    actions_->button("培养", "39.png").at({272, 0}).onTap([this, gameID] { openCultivation(gameID, this); });
    // The main creature gets the first button alone.
    if (data.isMainPet) return;
    actions_->button("吞噬", "39.png").at({112, 0}).onTap([this, gameID] { openPetDevour(gameID, this); });
    actions_->button(data.isInLock ? "解锁" : "锁定", "39.png").at({432, 0}).onTap([gameID] {
        AttributeHandler::getInstance().sendLock(gameID);
    });
}

void AttributeTip::build(Scope& ui) {
    ui.panel("契兽属性");
    ui.innerFrame(kInnerFrame);
    ui.add<AttributeSheet>(AttributeSheet::Style{.introHeading = "人物介绍"}).show(data);
    ui.button("关闭", "39.png").at({272, kButtonRow}).onTap([] { navigator().back(); });
}

}  // namespace talvero
