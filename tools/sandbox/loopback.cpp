/*
 * Wraps asio's TCP sockets in the non-blocking Link and Listener. No call waits: a socket with
 * nothing to do reports would_block, which counts as normal, while any other error closes the link
 * for good. The listener can rebind its port to switch between accepting and refusing.
 */
#include "sandbox/loopback.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

namespace talvero::sandbox {
namespace {

using asio::ip::tcp;

class SocketLink final : public Link {
public:
    explicit SocketLink(tcp::socket socket) : socket_(std::move(socket)) {
        // Without this, the system may hold small writes back and merge them, which would undo
        // frames split on purpose.
        asio::error_code error;
        socket_.set_option(tcp::no_delay(true), error);
        socket_.non_blocking(true, error);
        note(error);
    }

    std::size_t read(std::string& into) override {
        const std::size_t before = into.size();
        asio::error_code error;
        // Reads until the socket runs dry or fails. Bytes that came ahead of a hang-up are still
        // delivered, and open() turns false in the same call.
        while (open_ && !error) {
            char chunk[4096];
            into.append(chunk, socket_.read_some(asio::buffer(chunk), error));
        }
        note(error);
        return into.size() - before;
    }

    std::size_t write(std::string_view bytes) override {
        if (!open_ || bytes.empty()) return 0;
        asio::error_code error;
        const std::size_t written = socket_.write_some(asio::buffer(bytes), error);
        note(error);
        return written;
    }

    bool open() const override { return open_; }

private:
    void note(asio::error_code error) {
        if (error && error != asio::error::would_block) open_ = false;
    }

    tcp::socket socket_;
    bool open_ = true;
};

}  // namespace

struct Listener::Port {
    // Declared before the acceptor, which uses it and must be destroyed first.
    asio::io_context context;
    tcp::acceptor acceptor{context};
    tcp::endpoint address;
    bool refusing = false;

    void bind() {
        acceptor.close();
        acceptor.open(tcp::v4());
        // Lets the same port be bound again while earlier connections on it linger.
        acceptor.set_option(tcp::acceptor::reuse_address(true));
        acceptor.bind(address);
        acceptor.non_blocking(true);
        // A bound port that does not listen stays taken, yet the system turns connections away.
        if (!refusing) acceptor.listen();
        // Replaces port 0 by the one the system chose, so a later bind() returns to it.
        address = acceptor.local_endpoint();
    }
};

Listener::Listener(int port) : port_(std::make_unique<Port>()) {
    port_->address = {asio::ip::address_v4::loopback(), static_cast<unsigned short>(port)};
    port_->bind();
}

// Defined here because unique_ptr needs the complete Port to delete it.
Listener::~Listener() = default;

int Listener::port() const {
    return port_->address.port();
}

std::unique_ptr<Link> Listener::accept() {
    asio::error_code error;
    tcp::socket socket = port_->acceptor.accept(error);
    if (error) return nullptr;
    return std::make_unique<SocketLink>(std::move(socket));
}

void Listener::setRefusing(bool refusing) {
    // Rebinding would throw away connections that still wait to be accepted, so it happens on a
    // change alone.
    if (refusing == port_->refusing) return;
    port_->refusing = refusing;
    port_->bind();
}

}  // namespace talvero::sandbox
