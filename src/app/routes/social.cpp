#include "game/common/routes.h"

namespace talvero {

void openFriends() {}
void inviteFriend(const std::string&) {}
void openMail(BaseView*) {}
void leaveMessage(const std::string&, std::function<void()>) {}
void showNewMailBadge() {}
void hideNewMailBadge() {}
void openChat(BaseView*) {}
void openGuildChat(BaseView*) {}
void updateChatTicker() {}

}  // namespace talvero
