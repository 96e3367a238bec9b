/*
 * Runs the client's TCP link to the game server, from connecting to handing each received frame to
 * a handler. State becomes Connected only in the connect callback, and until then send() refuses.
 * Incoming bytes go through receive(), the frame reader and dispatch(). A lost connection and an
 * unreadable stream both end in closed(), which brings up the reconnect button.
 */
#include "net/socket_manager.h"

#include <fmt/format.h>

#include "net/message_handler.h"
#include "net/wait_overlay.h"
#include "platform/log.h"
#include "platform/platform.h"

namespace talvero {

void SocketManager::initSocket(const std::string& host, int port) {
    host_ = host;
    port_ = port;
    socket_.reset();
    reader_ = {};
    // NeverConnected is left alone here, because the reconnect button acts only on a state of
    // Closed.
    if (state_ == State::Connected) state_ = State::Closed;

    const auto onConnected = [this] {
        state_ = State::Connected;
        SendNetLoadingUI::getInstance().hideReconnectBtn();
        connected.emit();
    };
    const auto onFailed = [this] {
        debugPrint("onSocketIoError!");
        SendNetLoadingUI::getInstance().hide();
        failed.emit();
    };
    socket_ = platform().network.connect(host, port,
                                         {.connected = onConnected,
                                          .data = [this](auto bytes) { receive(bytes); },
                                          .closed = [this] { closed(); },
                                          .failed = onFailed});
}

bool SocketManager::send(int type, const GBytesArray& body) {
    constexpr int kHeaderBytes = 6, kMark = 65;
    if (state_ != State::Connected) return false;
    // The length field counts the header too, so the longest body is 65535 - 6 = 65529 bytes.
    if (!body.ok() || body.bytes().size() > UINT16_MAX - kHeaderBytes) {
        warn(fmt::format("a message of type {} is too long to send", type));
        return false;
    }
    GBytesArray frame;
    // The counter is raised before use, so the first frame carries 1, and 255 is followed by 0.
    frame.putI16(static_cast<int>(body.bytes().size()) + kHeaderBytes).putI8(kMark).putI8(++checkoutID).putI16(type);
    socket_->write(frame.putBytes(body.bytes()).bytes());
    return true;
}

void SocketManager::receive(std::span<const std::uint8_t> bytes) {
    reader_.feed(bytes);
    while (std::optional<ServerFrame> frame = reader_.next()) dispatch(std::move(*frame));
    if (!reader_.broken()) return;
    warn("the server sent a frame of an impossible length");
    closed();
}

void SocketManager::dispatch(ServerFrame frame) {
    if (frame.type == CommandConfig::TYPE_DEBUG_TEXT) return debugPrint(frame.body.utf());
    const int subCommand = frame.body.i16();
    MessageHanlder* chosen = nullptr;
    // The first handler of the family is the fallback, and a later one that handles the
    // sub-command replaces it.
    for (MessageHanlder* handler : handlers_) {
        if (handler->replyType() == frame.type && (!chosen || handler->handles(subCommand))) chosen = handler;
    }
    if (chosen) chosen->receiveMessage(subCommand, frame.body);
}

void SocketManager::closed() {
    debugPrint("onColose!");
    socket_.reset();
    state_ = State::Closed;
    isReConnect = true;
    SendNetLoadingUI::getInstance().showReconnectBtn();
}

}  // namespace talvero
