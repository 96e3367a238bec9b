/*
 * Carries the pack's messages between the server and the rest of the game. The constructor ties
 * each command to a function that changes the pack store, the money in the top bar or a pop-up,
 * and the send methods write the requests. Sending does not alter the store: changes are applied
 * when a push or reply comes in. The exception in state is summonTargetCode_, which links a summon
 * request to its reply.
 */
#include "game/pack/pack_handler.h"

#include "game/common/pack_store.h"
#include "game/common/routes.h"
#include "game/common/top_bar.h"
#include "game/pack/award_popups.h"
#include "game/pack/fragment_results.h"
#include "game/pack/sale_view.h"

namespace talvero {
namespace {

using namespace CommandConfig;

void applyItemPush(ItemPushRecord push) {
    // Read before the item can be moved into the store by the first case.
    const int gameID = push.item.gameID, counts = push.item.counts;
    switch (push.operation) {
        case ITEM_SEND_ADD: return packStore().addItem(std::move(push.item));
        // An update takes over the count alone; the other fields of the stored item stay as they
        // are.
        case ITEM_SEND_UPDATE: return packStore().editItem(gameID, [=](ItemRecord& item) { item.counts = counts; });
        case ITEM_SEND_DEL: return packStore().removeItem(gameID);
    }
}

void applyPetPush(PetPushRecord push) {
    switch (push.operation) {
        case PET_SEND_ADD: return packStore().addPet(std::move(push.pet));
        // Unlike an item, a pet is replaced as a whole.
        case PET_SEND_UPDATE: return packStore().editPet(push.pet.gameID, [&](PetRecord& pet) { pet = push.pet; });
        case PET_SEND_DEL: return packStore().removePet(push.pet.gameID);
    }
}

void applyWearer(const WearerRecord& push) {
    packStore().editItem(push.gameID, [&](ItemRecord& item) { item.setWearer(push.wearer); });
}

void applyExperience(const PetExpRecord& push) {
    // One push may carry several pets; experience, its maximum and the level are set together for
    // each.
    for (const PetExpRecord::Entry& entry : push.entries) {
        packStore().editPet(entry.gameID, [&](PetRecord& pet) {
            pet.exp = entry.exp;
            pet.maxExp = entry.maxExp;
            pet.level = entry.level;
        });
    }
}

void sold(I32Record money) {
    // The sale screen is told first, then the top bar gets the amount from the reply.
    SaleUIView::getInstance().saleBack();
    topBar().updateMoney(money.value);
}

void locked(ItemLockRecord reply) {
    // Takes the state that the reply names instead of flipping the stored one, so a repeated reply
    // does no harm.
    packStore().editItem(reply.gameID, [&](ItemRecord& item) { item.isInLock = reply.isInLock; });
}

void brokeThrough(BreakthroughRecord reply) {
    packStore().editPet(reply.gameID, [&](PetRecord& pet) { pet.potentialLV = reply.potentialLV; });
    topBar().updateMoney(reply.money);
}

void showPet(const PetRecord& pet) {
    // The current view is passed along when the attribute screen opens over it.
    topBar().hideBtns();
    openAttributeView(pet, navigator().getCurrentView());
}

}  // namespace

PackHandler::PackHandler() : MessageHanlder(TYPE_PACK) {
    onReply<PackViewRecord>(CMD_PACKAGE_VIEW, [](PackViewRecord view) { packStore().replace(std::move(view)); });
    onPush<ItemPushRecord>(CMD_PACKAGE_UPDATE, applyItemPush);
    onPush<PetPushRecord>(PET_PACKAGE_UPDATE, applyPetPush);
    onPush<WearerRecord>(CMD_ITEM_UPDATEBINADNAME, applyWearer);
    onPush<PetExpRecord>(CMD_UPDATE_PET_EXP, applyExperience);

    onReply<I32Record>(CMD_SELL_ITEM, sold);
    // Goes through a member function because the reply brings just the money; which pet was
    // summoned is known from summonTargetCode_.
    onReply<I32Record>(CMD_ITEM_CALL, [this](I32Record money) { summoned(money.value); });
    onReply<BreakthroughRecord>(CMD_ITEM_QIAN, brokeThrough);
    onReply<ItemLockRecord>(CMD_ITEM_LOCK, locked);
    onReply<PetRecord>(CMD_PET_INFO, showPet);
    // No function is given, so the reply to a use changes nothing in the store by itself.
    onReply(CMD_PACKAGE_USE);

    onPush<SingleAwardRecord>(CMD_OPEN_BOX_AWARD_INFO,
                              [](SingleAwardRecord award) { OpenBox::getInstance().show(std::move(award)); });
    onReply<AwardListRecord>(CMD_MUCH_AWARD_INFO,
                             [](AwardListRecord awards) { ShowsTip::getInstance().show(std::move(awards)); });
}

void PackHandler::summoned(int money) const {
    topBar().updateMoney(money);
    // Finds the pet only if it is in the store by now, so its push has to be applied before this
    // reply. Otherwise the money is still updated and no pop-up opens.
    if (const PetRecord* pet = packStore().getPetBySummonCode(summonTargetCode_)) {
        TuPoResult::getInstance().initPanel(*pet);
    }
}

void PackHandler::sendOpenPack() const {
    sendMessage(request(CMD_PACKAGE_VIEW));
}

void PackHandler::sendSaleFromPack(int mainType, const std::vector<int>& gameIDs) const {
    // The type takes one byte, then come the number of items and their ids at four bytes each:
    // three items make 1 + 4 + 12 = 17 bytes after the head of the request.
    GBytesArray body = request(CMD_SELL_ITEM).putI8(mainType).putI32(static_cast<int>(gameIDs.size()));
    for (const int gameID : gameIDs) body.putI32(gameID);
    sendMessage(body);
}

void PackHandler::sendPetByFragment(int code) const {
    // Takes a code and not the gameID of a stack, hence no lookup in the store as in the methods
    // below.
    sendMessage(request(CMD_PET_INFO).putI32(code));
}

void PackHandler::sendFragmentSummon(int gameID) {
    const ItemRecord* fragments = packStore().item(gameID);
    if (!fragments) return;
    // Noted before sending, since the stack may be used up by the time the reply arrives. There is
    // room for one target, that of the latest summon.
    summonTargetCode_ = fragments->fromPet;
    sendMessage(request(CMD_ITEM_CALL).putI32(gameID));
}

void PackHandler::sendFragmentBreak(int gameID) const {
    // Nothing is sent for a stack that has left the store; the lock and use requests below keep
    // the same rule.
    if (packStore().item(gameID)) sendMessage(request(CMD_ITEM_QIAN).putI32(gameID));
}

void PackHandler::sendItemLock(int gameID, bool lock) const {
    if (packStore().item(gameID)) sendMessage(request(CMD_ITEM_LOCK).putI32(gameID).putBool(lock));
}

void PackHandler::sendUseProp(int gameID) const {
    if (packStore().item(gameID)) sendMessage(request(CMD_PACKAGE_USE).putI32(gameID));
}

void PackHandler::sendUsePropS(int gameID, int count) const {
    // Same command as sendUseProp(), with the count added after the gameID.
    if (packStore().item(gameID)) sendMessage(request(CMD_PACKAGE_USE).putI32(gameID).putI32(count));
}

}  // namespace talvero
