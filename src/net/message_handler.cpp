/*
 * Finds the route for a received sub-command, runs it and settles the wait overlay; it also sends
 * messages through the socket.
 */
#include "net/message_handler.h"

#include <fmt/format.h>

#include "net/socket_manager.h"
#include "net/wait_overlay.h"
#include "platform/log.h"

namespace talvero {

void MessageHanlder::receiveMessage(int subCommand, GBytesArray& body) {
    const auto route = routes_.find(subCommand);
    const bool known = route != routes_.end();
    if (known && body.ok()) route->second.handle(body);
    // Asked again because handle decodes the body and may find it too short.
    if (!body.ok()) warn(fmt::format("dropped a damaged message: type {}, sub-command {}", replyType(), subCommand));
    // A damaged message hides the overlay whatever its route says, so a dropped reply does not
    // leave it up.
    if (!body.ok() || (known ? route->second.overlay : forUnknown_) == Overlay::Hide)
        SendNetLoadingUI::getInstance().hide();
}

void MessageHanlder::sendMessage(int type, const GBytesArray& body) {
    if (SocketManager::getInstance().send(type, body)) SendNetLoadingUI::getInstance().show();
}

void MessageHanlder::sendWithoutWaiting(const GBytesArray& body) const {
    SocketManager::getInstance().send(type_, body);
}

void MessageHanlder::routeEmpty(int subCommand, Overlay overlay, const std::function<void()>& apply) {
    routes_[subCommand] = {overlay, [apply](GBytesArray&) { callIfSet(apply); }};
}

}  // namespace talvero
