/*
 * Handles a creature's antique and book slots: it opens the worn item's window or the replacement
 * list, and sends the requests to put on or take off. Who wears what is read from the creatures'
 * own slot IDs through wearerOf. The screens change on the server's answer, through returnCHandler
 * and XieReturnOK, not when the request is sent.
 */
#include "game/creatures/equipment.h"

#include <fmt/format.h>

#include "game/common/pack_store.h"
#include "game/common/routes.h"
#include "game/creatures/attribute_handler.h"
#include "game/creatures/creature_parts.h"
#include "widgets/tip_control.h"
#include "widgets/top_ui.h"

namespace talvero {
namespace {

void offerUnload(const ItemRecord& item) {
    const std::string wearer = escapeMarkup(fullName(item.equiperTitle, item.equiperName));
    showDialog(
        {.desp = brown(fmt::format("该物品已被   <font color='#0f82cd'>{}</font>\n装备，是否卸下", wearer)),
         .leftBtnText = "卸载",
         .leftCHandler = [id = item.gameID] { AttributeHandler::getInstance().sendUnloadItem(wearerOf(id), id); },
         .rightBtnText = "取消",
         .topWidth = 544});
}

}  // namespace

void openEquipment(int petID, int mainType) {
    const PackStore& store = packStore();
    const PetRecord* pet = store.pet(petID);
    if (!pet) return;
    if (const ItemRecord* worn = store.item(mainType == GameConfig::TYPE_ANTIQUE ? pet->equItemID : pet->equBookID)) {
        UpDateItemTip::getInstance().init(*worn, petID);
    } else {
        ReplaceUIView::getInstance().open(mainType, petID);
    }
}

int wearerOf(int itemID) {
    for (const PetRecord& pet : packStore().pets()) {
        if (pet.equItemID == itemID || pet.equBookID == itemID) return pet.gameID;
    }
    return 0;
}

void ReplaceUIView::open(int mainType, int petID) {
    copyType = mainType;
    RenIDID = petID;
    navigator().setCurrentView(*this, navigator().getCurrentView());
}

void ReplaceUIView::returnCHandler() {
    // The player may have left the list before the answer came; going back then would close some
    // other screen.
    if (navigator().getCurrentView() == this) navigator().back();
}

bool ReplaceUIView::showsTick(int gameID) const {
    const ItemRecord* item = packStore().item(gameID);
    if (!item || !item->isWorn()) return isChosen(gameID);
    // If creature 7 wears item A and item B is ticked, A loses its tick, as B is to take its
    // place. Items worn by other creatures stay ticked.
    const bool beingReplaced = hasChoice() && wearerOf(gameID) == RenIDID;
    return !beingReplaced;
}

void ReplaceUIView::tapTick(int gameID) {
    const ItemRecord* item = packStore().item(gameID);
    if (!item) return;
    // This test comes first, so a worn item whose tick is hidden by a pending choice falls through
    // to clearing that choice.
    if (item->isWorn() && showsTick(gameID)) return offerUnload(*item);
    // Ticking the creature's own item again withdraws the choice, as unticking the chosen one does.
    if (item->isWorn() || isChosen(gameID)) return clearChoice();
    PickerView::tapTick(gameID);
}

void ReplaceUIView::confirm(const std::vector<int>& gameIDs) {
    const int itemID = gameIDs.front();
    if (!packStore().item(itemID)->isWorn()) AttributeHandler::getInstance().sendInstallItem(RenIDID, itemID);
}

void UpDateItemTip::init(const ItemRecord& item, int petID) {
    TipControl& window = TipControl::getInstance();
    if (window.isOpen()) return;
    window.show(item, false);
    actions_ = window.container().group().at({0, window.closeBtn->y()});

    constexpr double kLeft = 25, kPitch = 125;
    // Copied out because the taps come later, when the item reference may no longer hold.
    const int itemID = item.gameID, mainType = item.mainType;
    actions_->button("吞噬").at({kLeft, 0}).onTap([=, &window] {
        window.close();
        openItemDevour(mainType, itemID, navigator().getCurrentView());
    });
    actions_->button("替换").at({kLeft + kPitch, 0}).onTap([=, &window] {
        window.close();
        ReplaceUIView::getInstance().open(mainType, petID);
    });
    // The window stays open here until XieReturnOK closes it.
    actions_->button("卸下").at({kLeft + 2 * kPitch, 0}).onTap([=] {
        AttributeHandler::getInstance().sendUnloadItem(petID, itemID);
    });
    window.closeBtn->onTap([&window] { window.close(); }).setX(kLeft + 3 * kPitch);
}

void UpDateItemTip::XieReturnOK() const {
    if (actions_) TipControl::getInstance().close();
}

}  // namespace talvero
