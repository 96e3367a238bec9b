#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "platform/timers.h"

namespace talvero {

/// A client socket. Its events come from `Network::poll`, and none comes after it has been destroyed.
class TcpSocket {
public:
    struct Events {
        Action connected;
        std::function<void(std::span<const std::uint8_t>)> data;
        /// The peer closed the connection, or it broke.
        Action closed;
        /// No connection could be made.
        Action failed;
    };

    ~TcpSocket();

    void write(std::span<const std::uint8_t> bytes);
    bool connecting() const;
    bool open() const;
    std::size_t bytesSent() const;
    std::size_t bytesReceived() const;

private:
    friend class Network;
    struct Link;
    explicit TcpSocket(std::shared_ptr<Link> link) : link_(std::move(link)) {}

    std::shared_ptr<Link> link_;
};

/// A host name (dotted labels of letters, digits, hyphens and underscores) or the IP address of one host. The resolver
/// would take much else, an empty text above all, for this machine.
bool isHostOrAddress(const std::string& host);

class Network {
public:
    explicit Network(Timers& timers);
    ~Network();

    /// A host that `isHostOrAddress` refuses, or a port out of range, fails at once, with nothing sent.
    std::unique_ptr<TcpSocket> connect(const std::string& host, int port, TcpSocket::Events events);
    /// Never blocks. True when something happened.
    bool poll();

private:
    struct Context;
    Timers& timers_;
    std::unique_ptr<Context> context_;
};

}  // namespace talvero
