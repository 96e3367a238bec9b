/*
 * Connects the activity messages of the server with the screens that show them. The constructor
 * registers what happens on each reply, and the Send methods only put a request together and send
 * it. They return no result: an answer arrives later through its registration and may open a
 * screen by itself. Callers therefore need not open the activity list or a tier list after asking
 * for it.
 */
#include "game/activities/exercise_handler.h"

#include "game/activities/activity_detail.h"
#include "game/activities/activity_list.h"
#include "game/activities/extra_drops.h"
#include "game/activities/home_greeting.h"
#include "game/activities/login_reward_view.h"
#include "game/common/top_bar.h"
#include "game/shop/vip_view.h"
#include "protocol/list_record.h"

namespace talvero {

using namespace CommandConfig;

// Every message of this family hides the wait overlay, its pushes included.
ExerciseHandler::ExerciseHandler() : MessageHanlder(TYPE_ACTION, Overlay::Hide) {
    onReply<ExtraDropRecord>(C_ACTION_EXTR_ITEM_INFO,
                             [](ExtraDropRecord drop) { ExtraDrops::getInstance().add(std::move(drop)); });

    onReply<VipListRecord>(CMD_ACTION_VIEW_VIP,
                           [](VipListRecord list) { VipUIView::getInstance().getData(std::move(list)); });
    // The level is stored before the top bar updates, because updateVIPShow() is not handed the
    // new one.
    onReply<VipStandingRecord>(CMD_ACTION_VIEW_VIP_UPDATE, [](VipStandingRecord standing) {
        player().vipLevel = standing.level;
        topBar().updateVIPShow();
        VipUIView::getInstance().UpdateSev(standing);
    });

    onReply<ListRecord<ActivityRecord>>(CMD_ACTION_VIEW_MESSAGE,
                                        [](auto list) { ExerciseUIView::getInstance().show(std::move(list.entries)); });
    // Each line pairs a list command with the claim command for its tiers. The kind is a template
    // argument because it selects the type that the list reply is read as.
    answerTiers<TierListKind::Content>(CMD_ACTION_VIEW_CONTENT, CMD_ACTION_GET_AWARD);
    answerTiers<TierListKind::Consumption>(CMD_ACTION_CONSUME_VIEW_CONTENT, CMD_ACTION_CONSUME_GET_AWARD);
    answerTiers<TierListKind::Registration>(CMD_ACTION_VIEW_REGIST_AWARD, CMD_ACTION_CHOOSE_REGIST_AWARD);

    answerLoginReward();
}

template <TierListKind Kind>
void ExerciseHandler::answerTiers(int listCommand, int claimCommand) {
    onReply<TierListReply<Kind>>(listCommand, [](TierListReply<Kind> reply) {
        // A reply without a list opens nothing and leaves the current screen as it is.
        if (reply.list) ExerciseTip::getInstance().show(std::move(*reply.list));
    });
    // The answer to a claim names only the tier, not its kind, so it counts for whichever tier
    // list is open. If none is, updateBtn() ignores it.
    onReply<I32Record>(claimCommand, [](I32Record tierID) { ExerciseTip::getInstance().updateBtn(tierID.value); });
}

void ExerciseHandler::answerLoginReward() {
    // Goes to HomeGreeting rather than to the reward screen, because a "no" has to lead on to the
    // activity list.
    onReply<BoolRecord>(CMD_ACTION_CHECK_LOGIN_AWARD, [](BoolRecord waiting) { HomeGreeting::checked(waiting.value); });
    onReply<LoginBoardRecord>(CMD_ACTION_VIEW_LOGIN_AWARD, [](const LoginBoardRecord& board) {
        LoginRewardView::getInstance().initIconInfo(board);
    });
    onReply<LoginChoiceRecord>(CMD_ACTION_CHOOSE_LOGIN_AWARD, [](const LoginChoiceRecord& choice) {
        LoginRewardView::getInstance().setIconInfo(choice);
    });
    onReply<ListRecord<ItemIconRecord>>(CMD_ACTION_VIEW_LEFT_AWARD, [](const auto& rest) {
        LoginRewardView::getInstance().setIconInfoRest(rest.entries);
    });
}

void ExerciseHandler::SendVip() const {
    sendMessage(request(CMD_ACTION_VIEW_VIP));
}

// Asks only whether a reward waits; the board itself comes with SendOpenLoginReward(). The answer
// may open a screen, so this is not a silent query.
void ExerciseHandler::SendLoginReward() const {
    sendMessage(request(CMD_ACTION_CHECK_LOGIN_AWARD));
}

void ExerciseHandler::SendOpenLoginReward() const {
    sendMessage(request(CMD_ACTION_VIEW_LOGIN_AWARD));
}

// The position is sent as given. It counts from 1, so an index that counts from 0 needs one added
// first.
void ExerciseHandler::SendLoginRewardIndex(int position) const {
    sendMessage(request(CMD_ACTION_CHOOSE_LOGIN_AWARD).putI32(position));
}

void ExerciseHandler::SendLoginRewardRest() const {
    sendMessage(request(CMD_ACTION_VIEW_LEFT_AWARD));
}

void ExerciseHandler::sendExerciseData() const {
    sendMessage(request(CMD_ACTION_VIEW_MESSAGE));
}

void ExerciseHandler::SendContent() const {
    constexpr int kOnlyKind = 1;
    sendMessage(request(CMD_ACTION_VIEW_CONTENT).putI32(kOnlyKind));
}

void ExerciseHandler::SendContentGet(int tierID) const {
    sendMessage(request(CMD_ACTION_GET_AWARD).putI32(tierID));
}

// `kind` picks one of the consumption lists; the banners use 1 to 3.
void ExerciseHandler::SendTeShu(int kind) const {
    sendMessage(request(CMD_ACTION_CONSUME_VIEW_CONTENT).putI32(kind));
}

// Only the tier's ID goes along, so nothing in the request says which of the consumption lists it
// came from.
void ExerciseHandler::SendTeShuGet(int tierID) const {
    sendMessage(request(CMD_ACTION_CONSUME_GET_AWARD).putI32(tierID));
}

void ExerciseHandler::SendYongJiu() const {
    sendMessage(request(CMD_ACTION_VIEW_REGIST_AWARD));
}

void ExerciseHandler::SendYongJiuGet(int tierID) const {
    sendMessage(request(CMD_ACTION_CHOOSE_REGIST_AWARD).putI32(tierID));
}

}  // namespace talvero
