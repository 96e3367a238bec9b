/*
 * Connects the guild screens with the server. The constructor registers what happens on each
 * answer, and the send methods only write a request and return, so a view learns the outcome
 * through the routes here. An answer with a record opens a screen or is handed to a view or tip.
 * After most changes the handler closes the tip concerned and requests fresh data. The one thing
 * it remembers between request and answer is type_i.
 */
#include "game/guild/guild_handler.h"

#include "game/common/routes.h"
#include "game/guild/applications_view.h"
#include "game/guild/create_tip.h"
#include "game/guild/details_view.h"
#include "game/guild/donate_tip.h"
#include "game/guild/guild_list_view.h"
#include "game/guild/guild_shop.h"
#include "game/guild/guild_task_view.h"
#include "game/guild/information_tip.h"
#include "game/guild/members.h"
#include "game/guild/no_guild_view.h"

namespace talvero {

using namespace CommandConfig;

namespace {

sociatyDetailsUIView& details() {
    return sociatyDetailsUIView::getInstance();
}

BaseView* currentView() {
    return navigator().getCurrentView();
}

// The record goes into the view before the view becomes current, because the views' build methods
// draw from data. wayBack is the screen to return to.
template <class View, class Record>
void openWith(View& view, Record record, BaseView* wayBack) {
    view.data = std::move(record);
    navigator().setCurrentView(view, wayBack);
}

// Writes the number of ids first and then the ids, so the reader knows where the list ends: two
// ids give 2, first id, second id. An empty list is written as a bare 0.
GBytesArray batch(int subCommand, const std::vector<std::string>& ids) {
    GBytesArray body = request(subCommand);
    body.putI32(static_cast<int>(ids.size()));
    for (const std::string& id : ids) body.putUtf(id);
    return body;
}

}  // namespace

sociatyHandler::sociatyHandler() : MessageHanlder(TYPE_CLAN, Overlay::Hide) {
    routeMembership();
    routeManagement();
    routeEconomy();
}

void sociatyHandler::routeMembership() {
    onReply<GuildRecord>(C_CLAN_VIEW, [](GuildRecord own) { openWith(details(), std::move(own), currentView()); });
    onReply(C_CLAN_MAIN_UI, [] { navigator().setCurrentView(sociatyUIView::getInstance(), currentView()); });

    onReply<GuildCreationTermsRecord>(C_CLAN_UI_CREATE, [](auto terms) { CreateTip::getInstance().show(terms); });
    onReply(C_CLAN_CREATE, [] { CreateTip::getInstance().close(); });

    onReply<GuildListRecord>(C_FACTION_UI_APPLY_LIST, [this](GuildListRecord list) {
        // Both lists arrive under this sub-command. type_i, set by sendSociatyTop, picks the
        // screen.
        if (type_i == kRanking) return openWith(sociatyTopUIView1::getInstance(), std::move(list), currentView());
        openWith(sociatyTopUIView::getInstance(), std::move(list), currentView());
    });
    // Applying and withdrawing answer with the guild's id alone, so the one entry is changed in
    // place and the list is not requested again.
    onReply<UtfRecord>(C_FACTION_UI_APPLY, [](auto id) { sociatyTopUIView::getInstance().setUpdata(id.value, true); });
    onReply<UtfRecord>(C_FACTION_UI_CANCEL,
                       [](auto id) { sociatyTopUIView::getInstance().setUpdata(id.value, false); });

    onReply<GuildPersonalRecord>(C_CLAN_VIEW_INFO,
                                 [](auto self) { InformationTip::getInstance().show(std::move(self)); });
    onReply(C_CLAN_CHANGE_INFO);
    // Both ways out of a guild end on the screen for players without one. The way back is the home
    // view, as the current view may belong to the guild just left.
    for (const int departure : {C_CLAN_DISBAND_OK, C_CLAN_QUIT}) {
        onReply(departure, [] {
            InformationTip::getInstance().close();
            navigator().setCurrentView(sociatyUIView::getInstance(), &homeView());
        });
    }
}

void sociatyHandler::routeManagement() {
    onReply(C_CLAN_CHANGE_DESC, [] { details().keepAnnouncement(); });

    onReply<GuildMemberListRecord>(C_CLAN_VIEW_CLANERS, [](auto list) { details().updataChengYuan(std::move(list)); });
    // All three changes can alter the member list. The old rows are cleared before the request, so
    // that none can be tapped while the new list is on its way.
    for (const int change : {C_CLAN_DISMISE_OK, C_CLAN_KICK, C_CLAN_SET_POSITION}) {
        onReply(change, [this] {
            details().clearChengYuan();
            sendSeeCheng();
            chengYuanTip::getInstance().close();
        });
    }

    onReply<GuildApplicantListRecord>(C_CLAN_VIEW_APPLYER, [](GuildApplicantListRecord list) {
        // The way back is named outright. A refresh after a decision arrives while this view is
        // itself current, and currentView() would then make it its own way back.
        openWith(shenQingUIView::getInstance(), std::move(list), &details());
    });
    // Captures only this, so the handlers below can keep copies of it after routeManagement has
    // returned.
    const auto refreshApplicants = [this] {
        shenQingUIView::getInstance().clearShenQing();
        sendOpenShen();
    };
    for (const int decision : {C_FACTION_APPLY_ACCEPT_JOIN, C_FACTION_APPLY_REFUSE_JOIN}) {
        onReply(decision, [=] {
            shenQingTip::getInstance().close();
            refreshApplicants();
        });
    }
    // A batch is confirmed in a plain dialog, not in shenQingTip, so the refresh is all that is
    // needed.
    onReply(C_FACTION_MORE_APPLY_ACCEPT_JOIN, refreshApplicants);
    onReply(C_FACTION_MORE_APPLY_REFUSE_JOIN, refreshApplicants);
}

void sociatyHandler::routeEconomy() {
    onReply<GuildDonationRecord>(C_CLAN_VIEW_CLANPOINT,
                                 [](auto options) { donateTip::getInstance().show(std::move(options)); });
    // The answer brings no figures. Asking for the guild again reopens the details view with the
    // new ones.
    onReply(C_CLAN_DONATE, [this] { sendSociatyCreateIs(); });

    onReply<GuildShopRecord>(C_CLAN_POINT_LIST, [](auto shop) { details().updataGongShang(std::move(shop)); });
    // The answer is the new balance, so the shop's list can stay as it is.
    onReply<I32Record>(C_CLAN_POINT_BUY, [](I32Record balance) {
        details().updateContribute(balance.value);
        sociatyBuyTip::getInstance().close();
    });

    onReply<GuildTaskBoardRecord>(C_CLAN_TASK_LIST, [](GuildTaskBoardRecord board) {
        // The details view is the way back here too: after a task is sent, the current view is the
        // creature picker, which should not be returned to.
        openWith(sociatyTaskUIView::getInstance(), std::move(board), &details());
    });
    onReply<GuildTaskResultRecord>(C_CLAN_TASK_FINISH, [this](GuildTaskResultRecord result) {
        // The new board's answer leads away from the picker; the result is shown at once without
        // waiting for it.
        sendSociatyTask();
        finishTaskTip::getInstance().show(std::move(result));
    });
}

void sociatyHandler::sendSociatyTop(ListMode mode) {
    // Must be set before the request leaves, as the answer's handler reads it. This makes it the
    // one send method that is not const.
    type_i = mode;
    sendMessage(request(C_FACTION_UI_APPLY_LIST));
}

void sociatyHandler::sendSociatyCreateIs() const {
    sendMessage(request(C_CLAN_VIEW));
}

// The caller has to keep the text until the answer, as the details view does in sentAnnouncement_.
void sociatyHandler::sendXiuGao(const std::string& announcement) const {
    sendMessage(request(C_CLAN_CHANGE_DESC).putUtf(announcement));
}

void sociatyHandler::sendOpenCreateTip() const {
    sendMessage(request(C_CLAN_UI_CREATE));
}

void sociatyHandler::sendCreateSociaty(const std::string& name) const {
    sendMessage(request(C_CLAN_CREATE).putUtf(name));
}

void sociatyHandler::sendInSociaty(const std::string& guildID) const {
    sendMessage(request(C_FACTION_UI_APPLY).putUtf(guildID));
}

void sociatyHandler::sendOutSociaty(const std::string& guildID) const {
    sendMessage(request(C_FACTION_UI_CANCEL).putUtf(guildID));
}

void sociatyHandler::sendSeePlayerInfo() const {
    sendMessage(request(C_CLAN_VIEW_INFO));
}

void sociatyHandler::sendXiuQian(const std::string& signature) const {
    sendMessage(request(C_CLAN_CHANGE_INFO).putUtf(signature));
}

// The request and the answer acted on differ here: this sends C_CLAN_DISBAND, while
// routeMembership waits for C_CLAN_DISBAND_OK.
void sociatyHandler::sendDisband() const {
    sendMessage(request(C_CLAN_DISBAND));
}

// Answered by C_CLAN_QUIT, not by the sub-command sent.
void sociatyHandler::sendQuitSociaty() const {
    sendMessage(request(C_CLAN_APPLY_QUIT));
}

void sociatyHandler::sendSeeCheng() const {
    sendMessage(request(C_CLAN_VIEW_CLANERS));
}

void sociatyHandler::sendSetPost(const std::string& memberID, int position) const {
    sendMessage(request(C_CLAN_SET_POSITION).putUtf(memberID).putI32(position));
}

// Answered by C_CLAN_DISMISE_OK, which reloads the member list.
void sociatyHandler::sendMyGivePost(const std::string& memberID) const {
    sendMessage(request(C_CLAN_DISMISE).putUtf(memberID));
}

// Answered by C_CLAN_KICK, which reloads the member list.
void sociatyHandler::sendOutCheng(const std::string& memberID) const {
    sendMessage(request(C_CLAN_APPLY_KICK).putUtf(memberID));
}

void sociatyHandler::sendOpenShen() const {
    sendMessage(request(C_CLAN_VIEW_APPLYER));
}

void sociatyHandler::sendOneShenOk(const std::string& applicantID) const {
    sendMessage(request(C_FACTION_APPLY_ACCEPT_JOIN).putUtf(applicantID));
}

void sociatyHandler::sendOneShenNo(const std::string& applicantID) const {
    sendMessage(request(C_FACTION_APPLY_REFUSE_JOIN).putUtf(applicantID));
}

void sociatyHandler::sendDuoShenOk(const std::vector<std::string>& applicantIDs) const {
    sendMessage(batch(C_FACTION_MORE_APPLY_ACCEPT_JOIN, applicantIDs));
}

void sociatyHandler::sendDuoShenNo(const std::vector<std::string>& applicantIDs) const {
    sendMessage(batch(C_FACTION_MORE_APPLY_REFUSE_JOIN, applicantIDs));
}

void sociatyHandler::sendSeeJuan() const {
    sendMessage(request(C_CLAN_VIEW_CLANPOINT));
}

// The option is its position in the donation list, counted from 0.
void sociatyHandler::sendJuan(int option) const {
    sendMessage(request(C_CLAN_DONATE).putI32(option));
}

void sociatyHandler::sendSociatyShop() const {
    sendMessage(request(C_CLAN_POINT_LIST));
}

// Both values are plain integers, so the compiler would not notice a swap: the item goes first,
// then the count.
void sociatyHandler::sendSociatyShopBuy(int itemID, int count) const {
    sendMessage(request(C_CLAN_POINT_BUY).putI32(itemID).putI32(count));
}

void sociatyHandler::sendSociatyTask() const {
    sendMessage(request(C_CLAN_TASK_LIST));
}

// The task goes first, then the creature; these two could be swapped unnoticed as well.
void sociatyHandler::sendSociatyTaskFinish(int taskID, int gameID) const {
    sendMessage(request(C_CLAN_TASK_FINISH).putI32(taskID).putI32(gameID));
}

}  // namespace talvero
