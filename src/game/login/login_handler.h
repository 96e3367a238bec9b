#pragma once

#include <string>

#include "core/singleton.h"
#include "net/message_handler.h"

namespace talvero {

/// The login message, and a new player's opening story and tutorial progress.
class LoginHandler : public MessageHanlder, public Singleton<LoginHandler> {
public:
    LoginHandler();

    void sendLoginMess(const std::string& userID, const std::string& serverID, const std::string& sign,
                       const std::string& platformId);

    void sendGuideBeginTalk();
    void sendGuideFight();
    void sendGuideCompleteTalk();
    /// Reports that the tutorial's phases up to `step` are done.
    void sendGuideUI(int step);
};

}  // namespace talvero
