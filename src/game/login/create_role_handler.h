/*
 * Declares the handler that sends a new role or asks for a random name, and whose constructor
 * registers what happens on the replies.
 */
#pragma once

#include <string>

#include "core/singleton.h"
#include "net/message_handler.h"

namespace talvero {

class CreateRoleHandler : public MessageHanlder, public Singleton<CreateRoleHandler> {
public:
    CreateRoleHandler();

    void SendCreatePlayer(const std::string& userID, const std::string& serverID, const std::string& name, int career,
                          int sex, const std::string& deviceID);
    void SendRandomName(int sex);
};

}  // namespace talvero
