#pragma once

#include "net/message_handler.h"
#include "protocol/server_prompt.h"

namespace talvero {

/// The dialogs that the server opens, and the messages that their buttons send.
class TopUIHandler : public MessageHanlder, public Singleton<TopUIHandler> {
public:
    TopUIHandler();

    static void sendEmptyMessage(int command, const std::vector<DialogParameter>& params);
};

}  // namespace talvero
