/*
 * Turns the ladder's replies into changes of the view, the result popup or a battle, and sends its
 * requests. Replies about a fight or an exchange do not say what was asked for, so the send
 * methods note the opponent or the reward and the reply handlers read it back. The view's data is
 * the shared store that most handlers here write to.
 */
#include "game/arena/ladder_handler.h"

#include "game/arena/attempts_item_ui.h"
#include "game/arena/exchange_result_ui.h"
#include "game/arena/ladder_view.h"
#include "game/battle/fight_launcher.h"
#include "game/common/routes.h"

namespace talvero {

using namespace CommandConfig;

namespace {

constexpr int kArenaMapID = 18;

HightLadderUIView& ladder() {
    return HightLadderUIView::getInstance();
}

void reqView(LadderRecord record) {
    // Filled before the view is shown, because the view builds its rows from this data.
    ladder().data = std::move(record);
    navigator().setCurrentView(ladder(), &homeView());
}

void reqFight(LadderFightReply reply, const std::string& enemyID) {
    // A reply that comes during a battle is dropped whole, and its attempt count with it.
    if (isFighting()) return;
    ladder().data.selfInfo.curFightCounts = reply.curFightCounts;
    launchFight(std::move(reply.battle),
                {.isDuplicate = FightKind::Arena, .mapID = kArenaMapID, .isBreakFight = true, .enemyID = enemyID});
}

void reqExchange(LadderExchangeResultRecord result, int exchangeID) {
    // The points are read before the result is moved into the popup.
    ladder().setPoints(result.curIntegrate);
    SuccessResultUI::getInstance().show(std::move(result), exchangeID);
}

}  // namespace

HighLadderHandler::HighLadderHandler() : MessageHanlder(TYPE_PVP) {
    onReply<LadderRecord>(PVP_VIEW, reqView);
    // The id is read when the reply arrives, not when the handler is registered, so it is that of
    // the latest request.
    onReply<LadderFightReply>(PVP_FIGHT, [this](LadderFightReply reply) { reqFight(std::move(reply), enemyID_); });
    onReply<I32Record>(PVP_UPDATE_VALUE, [](I32Record points) { ladder().setPoints(points.value); });
    onReply<LadderRewardList>(PVP_UPDATE_AWARD,
                              [](LadderRewardList list) { ladder().setRewards(std::move(list.rewards)); });
    onReply<LadderExchangeResultRecord>(
        PVP_AWARD_CHANGE, [this](LadderExchangeResultRecord result) { reqExchange(std::move(result), exchangeID_); });
    onReply<LadderAttempts>(PVP_COUNTITEM_USE, [](LadderAttempts attempts) { ladder().setAttempts(attempts); });
    onReply<AttemptsItemRecord>(PVP_COUNTITEM_USE_TOP,
                                [](AttemptsItemRecord item) { ResumeUseUI::getInstance().show(std::move(item)); });
}

void HighLadderHandler::sendOpenLadder() const {
    sendMessage(request(PVP_VIEW));
}

void HighLadderHandler::sendToPVPFight(const std::string& playerID, int rank, bool challenge) {
    enemyID_ = playerID;
    // The id does not travel with the request; it is kept only to be handed to launchFight() with
    // the reply.
    sendMessage(request(PVP_FIGHT).putI32(rank).putBool(challenge));
}

void HighLadderHandler::sendUpdateIntegrate() const {
    sendMessage(request(PVP_UPDATE_VALUE));
}

void HighLadderHandler::sendOpenReward() const {
    sendMessage(request(PVP_UPDATE_AWARD));
}

void HighLadderHandler::sendExchange(int exchangeID) {
    // Overwritten by each request, so the popup's repeat button uses the reward asked for last.
    exchangeID_ = exchangeID;
    sendMessage(request(PVP_AWARD_CHANGE).putI32(exchangeID));
}

void HighLadderHandler::sendResumeUse() const {
    sendMessage(request(PVP_COUNTITEM_USE));
}

void HighLadderHandler::sendOpenResumeUse() const {
    sendMessage(request(PVP_COUNTITEM_USE_TOP));
}

}  // namespace talvero
