/*
 * Sends the login and leads a new player through the opening story. The first talk, when it ends,
 * requests the fight, whose record is played at once. The talk after the fight ends by opening the
 * home screen and starting the tutorial phases.
 */
#include "game/login/login_handler.h"

#include "core/app_config.h"
#include "game/common/routes.h"
#include "game/common/talk_ui.h"
#include "game/login/login_view.h"
#include "protocol/battle.h"
#include "protocol/command_config.h"
#include "protocol/player.h"

namespace talvero {

using namespace CommandConfig;

LoginHandler::LoginHandler() : MessageHanlder(TYPE_LOGIN) {
    onReply<TalkRecord>(STORY_1, [this](TalkRecord talk) {
        // The talk's result is ignored: however it ends, the fight is requested.
        TalkUI::getInstance().show(std::move(talk), [this](int) { sendGuideFight(); });
    });
    onReply<BattleRecord>(STORY_2, playStoryFight);
    onReply<TalkRecord>(STORY_3, [](TalkRecord talk) {
        TalkUI::getInstance().show(std::move(talk), [](int) {
            // The home screen is set before the phases begin.
            navigator().setCurrentView(homeView());
            beginTutorialPhases();
        });
    });
    // On this reply the player can only quit and log in again.
    onReply(GO_BACK, LoginUIView::reLoginPrompt);
}

void LoginHandler::sendLoginMess(const std::string& userID, const std::string& serverID, const std::string& sign,
                                 const std::string& platformId) {
    // Without a user id nothing is sent.
    if (userID.empty()) return LoginUIView::reLoginPrompt();
    // The server reads these fields by position, so their order must stay as it is.
    sendMessage(request(USER_CONNECT)
                    .putUtf(userID)
                    .putUtf(serverID)
                    .putUtf(sign)
                    .putUtf("0")
                    .putUtf(platformId)
                    .putI32(AppConfig::AppCURVERSION));
}

void LoginHandler::sendGuideBeginTalk() {
    noteTutorialRunning();
    sendMessage(request(STORY_1));
}

void LoginHandler::sendGuideFight() {
    noteTutorialRunning();
    sendMessage(request(STORY_2));
}

void LoginHandler::sendGuideCompleteTalk() {
    sendMessage(request(STORY_3));
}

void LoginHandler::sendGuideUI(int step) {
    sendWithoutWaiting(request(STORY_4).putI8(step));
}

}  // namespace talvero
