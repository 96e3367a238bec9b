#pragma once

#include "core/singleton.h"
#include "net/frame_reader.h"
#include "platform/tcp.h"

namespace talvero {

class MessageHanlder;

/// The one connection to the game server.
class SocketManager : public Singleton<SocketManager> {
public:
    enum class State { NeverConnected, Connected, Closed };

    /// Ends the previous connection, if any, and starts a new one. The sequence counter goes on.
    void initSocket(const std::string& host, int port);
    /// To the address of the last `initSocket`.
    void reconnect() { initSocket(std::string(host_), port_); }
    State state() const { return state_; }
    const TcpSocket* getSocket() const { return socket_.get(); }

    /// False when nothing went out: there is no connection, or the body is too long for a frame.
    bool send(int type, const GBytesArray& body);

    /// Adds a handler to the dispatch table. A family may have several, each with its own sub-commands.
    void addHandler(MessageHanlder& handler) { handlers_.push_back(&handler); }
    void dispatch(ServerFrame frame);

    /// Set by every close; the home data that answer the next login clear it.
    bool isReConnect = false;
    Signal<> connected;
    /// An attempt to connect has come to nothing.
    Signal<> failed;

private:
    /// What the connection hands over, in pieces of any size: cut into frames and dispatched.
    void receive(std::span<const std::uint8_t> bytes);
    void closed();

    std::string host_;
    int port_ = 0;
    std::unique_ptr<TcpSocket> socket_;
    State state_ = State::NeverConnected;
    std::uint8_t checkoutID = 0;
    FrameReader reader_;
    std::vector<MessageHanlder*> handlers_;
};

}  // namespace talvero
