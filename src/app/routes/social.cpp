/*
 * Routes friends, mail, chat and their badges to singletons. Friends go through a handler alone,
 * while mail and chat also switch the view.
 */
#include "game/common/routes.h"
#include "game/social/chat_view.h"
#include "game/social/friend_handler.h"
#include "game/social/mail_handler.h"
#include "game/social/mail_tip.h"
#include "game/social/mail_view.h"
#include "game/social/new_mail_btn.h"
#include "game/social/screen_chat_view.h"

namespace talvero {

void openFriends() {
    FriendHandler::getInstance().SendOpenFriend();
}

void inviteFriend(const std::string& playerID) {
    FriendHandler::getInstance().SendInvite(playerID);
}

// The request goes out first, then the system tab is chosen, and the screen is shown without
// waiting here for the reply.
void openMail(BaseView* wayBack) {
    MailHandler::getInstance().sendOpenMail();
    MailView::getInstance().openMailType(MAIN_TYPE_SYSTEM);
    navigator().setCurrentView(MailView::getInstance(), wayBack);
}

void leaveMessage(const std::string& playerName, std::function<void()> onClosed) {
    MailTip::getInstance().showMessageTo(playerName, std::move(onClosed));
}

void showNewMailBadge() {
    NewMailBtn::getInstance().init();
}

void hideNewMailBadge() {
    NewMailBtn::getInstance().dispose();
}

void openChat(BaseView* wayBack) {
    navigator().setCurrentView(ChatView::getInstance(), wayBack);
}

void openGuildChat(BaseView* wayBack) {
    // The tab lives in the shared view, so it is set before `openChat` shows it.
    ChatView::getInstance().setTab(TYPE_LIANMENG);
    openChat(wayBack);
}

void updateChatTicker() {
    ScreenChatView::getInstance().updateOption();
}

}  // namespace talvero
