/*
 * Sends the requests of role creation and routes their replies. A ROLE_CREATE reply starts the
 * intro and sets the creation screen as the current view; a random name goes into that screen's
 * input field.
 */
#include "game/login/create_role_handler.h"

#include "game/login/begin_space.h"
#include "game/login/create_role_view.h"
#include "game/login/select_server_view.h"
#include "protocol/command_config.h"

namespace talvero {

using namespace CommandConfig;

CreateRoleHandler::CreateRoleHandler() : MessageHanlder(TYPE_REGISTER) {
    onReply(ROLE_CREATE, [] {
        BeginSpace::getInstance().init();
        navigator().setCurrentView(CreateRoleUIView::getInstance(), &SelectServerUIView::getInstance());
    });
    onReply<UtfRecord>(ROLE_RANDOM_NAME,
                       [](const UtfRecord& name) { CreateRoleUIView::getInstance().setRandomName(name.value); });
}

void CreateRoleHandler::SendCreatePlayer(const std::string& userID, const std::string& serverID,
                                         const std::string& name, int career, int sex, const std::string& deviceID) {
    // The fields carry no names, so their order is part of the protocol. Career and sex travel as
    // one byte each.
    sendMessage(
        request(ROLE_CREATE).putUtf(userID).putUtf(serverID).putUtf(name).putI8(career).putI8(sex).putUtf(deviceID));
}

void CreateRoleHandler::SendRandomName(int sex) {
    sendMessage(request(ROLE_RANDOM_NAME).putI8(sex));
}

}  // namespace talvero
