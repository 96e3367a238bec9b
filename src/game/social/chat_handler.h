#pragma once

#include "net/message_handler.h"
#include "protocol/chat.h"

namespace talvero {

/// The two chat channels, and the server's announcements and floating prompts.
class ChatHandler : public MessageHanlder, public Singleton<ChatHandler> {
public:
    ChatHandler();

    /// Asks how many horns the player has.
    void sendLaBaCount() const;
    void sendChatMessage(ChatChannel channel, std::string_view text) const;
};

}  // namespace talvero
