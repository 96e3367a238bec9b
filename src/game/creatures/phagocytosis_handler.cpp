/*
 * Packs the devouring and cultivation requests and hands each reply to the screen that shows it.
 * The constructor ties the reply types to their subcommands; the senders write a body and return,
 * so an answer reaches its screen through those handlers and not through the sender. Cultivation
 * replies are merged into the data of `PeiYangView`, as a reply may carry just a part of it.
 */
#include "game/creatures/phagocytosis_handler.h"

#include "game/common/top_bar.h"
#include "game/creatures/cultivation_view.h"
#include "game/creatures/item_devour_view.h"
#include "game/creatures/pet_devour_view.h"

namespace talvero {

using namespace CommandConfig;

namespace {

// The pill goes out as its number in one byte: devourer 7, food 9 and a Junior pill are written as
// 7, 9, 1.
GBytesArray petMeal(int subCommand, int devourer, int food, DevourPill pill) {
    return request(subCommand).putI32(devourer).putI32(food).putI8(static_cast<int>(pill));
}

// One byte holds the number of items, so the list has to be short enough for it. Three items make
// 4 + 1 + 3 * 4 = 17 bytes after what `request` wrote.
GBytesArray itemMeal(int subCommand, int devourer, const PhagocytosisHandler::Food& food) {
    GBytesArray body = request(subCommand).putI32(devourer).putI8(static_cast<int>(food.size()));
    for (const int gameID : food) body.putI32(gameID);
    return body;
}

/// Writes the parts that a reply carries over those of the cultivation record.
template <class... Parts>
void showCultivation(const Parts&... parts) {
    // A part is a base of the record or the record itself, so the cast assigns that share and
    // leaves the rest as it was.
    PeiYangView& view = PeiYangView::getInstance();
    ((static_cast<Parts&>(view.data) = parts), ...);
    view.setProperty();
}

void showRoll(const CultivationRollRecord& reply) {
    // `curNum` is written apart from the roll, and has to be in place before `showCultivation`
    // calls `setProperty`.
    PeiYangView::getInstance().data.curNum = reply.curNum;
    showCultivation(reply.roll);
}

}  // namespace

PhagocytosisHandler::PhagocytosisHandler() : MessageHanlder(TYPE_REFINE, Overlay::Hide) {
    onReply<PetDevourPreview>(
        CMD_VIEW_PET_EAT, [](const PetDevourPreview& preview) { PhagocytosisUIView::getInstance().getDate(preview); });
    onReply<PetDevourResult>(CMD_EAT_PET, [](const PetDevourResult& result) {
        topBar().updateMoney(result.silverLeft);
        PhagocytosisUIView::getInstance().returnOK(result);
    });
    // Antiques and books share one screen, and the subcommand is not passed on to it.
    for (const int subCommand : {CMD_VIEW_ANTIQUE_EAT, CMD_VIEW_BOOK_EAT}) {
        onReply<ItemDevourPreview>(
            subCommand, [](const ItemDevourPreview& preview) { OldBookUIView::getInstance().returnGuJi(preview); });
    }
    for (const int subCommand : {CMD_EAT_ANTIQUE, CMD_EAT_BOOK}) {
        onReply<ItemDevourResult>(subCommand, [](const ItemDevourResult& result) {
            topBar().updateMoney(result.silverLeft);
            OldBookUIView::getInstance().returnTunOk(result);
        });
    }

    onReply<CultivationRecord>(CMD_VIEW_PET_FOSTER, showCultivation<CultivationRecord>);
    onReply<CultivationRollRecord>(CMD_PET_YIN_FOSTER, [](const CultivationRollRecord& reply) {
        topBar().updateMoney(reply.balance);
        showRoll(reply);
    });
    // `balance` is gold here but silver in the handler above; only the subcommand tells them
    // apart.
    onReply<CultivationRollRecord>(CMD_PET_VCOIN_FOSTER, [](const CultivationRollRecord& reply) {
        topBar().updateGold(reply.balance);
        showRoll(reply);
    });
    onReply<CultivationSaveRecord>(CMD_PET_FOSTER_SAVE,
                                   [](const CultivationSaveRecord& reply) { showCultivation(reply.kept, reply.roll); });
    // Only the pending roll is overwritten; the kept values stay as they are.
    onReply<PendingRoll>(CMD_PET_FOSTER_CANCEL, [](const PendingRoll& roll) { showCultivation(roll); });
}

void PhagocytosisHandler::sendPetEat(int devourer, int food, DevourPill pill) const {
    sendMessage(petMeal(CMD_VIEW_PET_EAT, devourer, food, pill));
}

void PhagocytosisHandler::sendEat(int devourer, int food, DevourPill pill) const {
    sendMessage(petMeal(CMD_EAT_PET, devourer, food, pill));
}

void PhagocytosisHandler::sendSeeGuWu(int item, const Food& food) const {
    sendMessage(itemMeal(CMD_VIEW_ANTIQUE_EAT, item, food));
}

void PhagocytosisHandler::sendGuGuTun(int item, const Food& food) const {
    sendMessage(itemMeal(CMD_EAT_ANTIQUE, item, food));
}

void PhagocytosisHandler::sendSeeGuJi(int item, const Food& food) const {
    sendMessage(itemMeal(CMD_VIEW_BOOK_EAT, item, food));
}

void PhagocytosisHandler::sendGuJinTun(int item, const Food& food) const {
    sendMessage(itemMeal(CMD_EAT_BOOK, item, food));
}

void PhagocytosisHandler::sendOpenPeiYang(int petID) const {
    sendMessage(request(CMD_VIEW_PET_FOSTER).putI32(petID));
}

void PhagocytosisHandler::sendPeiYang(int petID, bool withSilver, bool tenTimes) const {
    // The subcommand names the currency, and `tenTimes` is written as 1 or 0.
    sendMessage(request(withSilver ? CMD_PET_YIN_FOSTER : CMD_PET_VCOIN_FOSTER).putI32(petID).putI32(tenTimes));
}

void PhagocytosisHandler::sendSavePeiYang(int petID) const {
    sendMessage(request(CMD_PET_FOSTER_SAVE).putI32(petID));
}

void PhagocytosisHandler::sendCancelPeiYang(int petID) const {
    sendMessage(request(CMD_PET_FOSTER_CANCEL).putI32(petID));
}

}  // namespace talvero
