#pragma once

#include <string>
#include <string_view>
#include <utility>

#include <arpa/inet.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

namespace talvero {

/// A listening socket on loopback that does only what the test tells it to.
class Peer {
public:
    Peer() {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(listener_, reinterpret_cast<sockaddr*>(&address), size), 0);
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
        port = ntohs(address.sin_port);
    }
    ~Peer() {
        hangUp();
        close(listener_);
    }
    Peer(const Peer&) = delete;
    Peer& operator=(const Peer&) = delete;

    /// Until this is called, connections are refused.
    void listen() const { ::listen(listener_, 4); }
    std::string url() const { return fmt::format("http://127.0.0.1:{}/", port); }
    /// Everything that the client has sent so far.
    const std::string& heard() {
        if (client_ < 0) client_ = accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK);
        char bytes[4096];
        for (ssize_t count; client_ >= 0 && (count = read(client_, bytes, sizeof bytes)) > 0;)
            heard_.append(bytes, count);
        return heard_;
    }
    /// Whether a client has connected since the last hang-up.
    bool reached() {
        heard();
        return client_ >= 0;
    }
    /// How many of the bytes went out: fewer while the client is not reading.
    std::size_t say(std::string_view bytes) const {
        const ssize_t sent = send(client_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        return sent > 0 ? static_cast<std::size_t>(sent) : 0;
    }
    void hangUp() {
        if (client_ >= 0) close(std::exchange(client_, -1));
    }

    int port = 0;

private:
    int listener_ = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0), client_ = -1;
    std::string heard_;
};

}  // namespace talvero
