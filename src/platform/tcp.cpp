#include "platform/tcp.h"

#include <algorithm>
#include <array>
#include <utility>

#include <asio/connect.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/write.hpp>

#include "platform/endpoints.h"
#include "platform/numbers.h"

namespace talvero {
namespace {

using asio::ip::tcp;

constexpr Millis kConnectTimeout = 15s;
constexpr std::size_t kMostNameLength = 253, kMostLabelLength = 63;

bool isLetterOrDigit(char letter) {
    return (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z') || (letter >= '0' && letter <= '9');
}

/// Underscores are no part of a host name, but some private names have them and resolve, so they pass.
bool isLabel(std::string_view label) {
    const auto inner = [](char letter) { return isLetterOrDigit(letter) || letter == '-' || letter == '_'; };
    return !label.empty() && label.size() <= kMostLabelLength && isLetterOrDigit(label.front()) &&
           isLetterOrDigit(label.back()) && std::ranges::all_of(label, inner);
}

/// Whether a last label makes the name an address in another form: all decimal digits (octal after a leading zero),
/// or "0x" or "0X" and hex digits. "0x" with no digits counts too: the resolver refuses a name that ends so, and
/// the client refuses it before.
bool isNumber(std::string_view label) {
    const auto within = [](std::string_view digits, std::string_view allowed) {
        return digits.find_first_not_of(allowed) == std::string_view::npos;
    };
    if (label.starts_with("0x") || label.starts_with("0X")) return within(label.substr(2), "0123456789abcdefABCDEF");
    return within(label, "0123456789");
}

bool isHostName(std::string_view name) {
    if (name.ends_with('.')) name.remove_suffix(1);
    if (name.size() > kMostNameLength) return false;
    const std::vector<std::string_view> labels = split(name, ".");
    // A numeric last label makes an address in another form, such as "127.1", "0x7f000001" or "127.0.0.0x1".
    return !isNumber(labels.back()) && std::ranges::all_of(labels, isLabel);
}

/// Also as an IPv4 address within IPv6, which reaches this machine as well.
bool isUnspecified(const asio::ip::address& address) {
    if (address.is_v6() && address.to_v6().is_v4_mapped())
        return asio::ip::make_address_v4(asio::ip::v4_mapped, address.to_v6()).is_unspecified();
    return address.is_unspecified();
}

}  // namespace

bool isHostOrAddress(const std::string& host) {
    // The address parser stops at a NUL byte, and would read "127.0.0.1\0junk" as an address. After a "%" it reads
    // the zone of an IPv6 address, one of this machine's interfaces, which no server list can mean.
    if (host.find_first_of(std::string_view("\0%", 2)) != std::string::npos) return false;
    std::error_code notAnAddress;
    const auto address = asio::ip::make_address(host, notAnAddress);
    if (!notAnAddress) return !isUnspecified(address);
    return isHostName(host);
}

std::vector<tcp::endpoint> connectable(const std::vector<tcp::endpoint>& found) {
    std::vector<tcp::endpoint> usable;
    std::ranges::copy_if(found, std::back_inserter(usable),
                         [](const tcp::endpoint& endpoint) { return !isUnspecified(endpoint.address()); });
    return usable;
}

/// Outlives its `TcpSocket` for as long as an operation is pending.
struct TcpSocket::Link : std::enable_shared_from_this<Link> {
    enum class State { Connecting, Open, Ended };

    Link(asio::io_context& io, Events listeners) : resolver(io), socket(io), events(std::move(listeners)) {}

    void connect(const std::string& host, int port) {
        // A plain address needs no look-up, which would run on a thread of Asio's.
        std::error_code notAnAddress;
        const auto address = asio::ip::make_address(host, notAnAddress);
        if (!notAnAddress) return connectToAny(std::vector{tcp::endpoint(address, static_cast<std::uint16_t>(port))});
        resolver.async_resolve(host, std::to_string(port),
                               [self = shared_from_this()](std::error_code error, const auto& found) {
                                   if (error) return self->end(self->events.failed);
                                   if (self->state == State::Connecting)
                                       self->connectToAny(connectable({found.begin(), found.end()}));
                               });
    }

    /// An empty list fails as any refusal does.
    void connectToAny(const std::vector<tcp::endpoint>& endpoints) {
        asio::async_connect(socket, endpoints,
                            [self = shared_from_this()](std::error_code error, const tcp::endpoint&) {
                                if (error || self->state != State::Connecting) return self->end(self->events.failed);
                                self->state = State::Open;
                                self->timeout.cancel();
                                self->socket.set_option(tcp::no_delay(true), error);
                                self->read();
                                callIfSet(self->events.connected);
                            });
    }

    void read() {
        socket.async_read_some(
            asio::buffer(incoming), [self = shared_from_this()](std::error_code error, std::size_t count) {
                if (error || self->state != State::Open) return self->end(self->events.closed);
                self->received += count;
                callIfSet(self->events.data, std::span<const std::uint8_t>(self->incoming.data(), count));
                if (self->state == State::Open) self->read();
            });
    }

    void flush() {
        if (!writing.empty() || queued.empty()) return;
        writing.swap(queued);
        // A broken connection is reported by the read, after the bytes that had already arrived.
        asio::async_write(socket, asio::buffer(writing),
                          [self = shared_from_this()](std::error_code error, std::size_t) {
                              self->writing.clear();
                              if (!error) self->flush();
                          });
    }

    void end(const Action& report) {
        if (std::exchange(state, State::Ended) == State::Ended) return;
        std::error_code ignored;
        timeout.cancel();
        resolver.cancel();
        socket.close(ignored);
        callIfSet(report);
    }

    tcp::resolver resolver;
    tcp::socket socket;
    Events events;
    State state = State::Connecting;
    Connection timeout;
    std::array<std::uint8_t, 65536> incoming;
    std::vector<std::uint8_t> queued, writing;
    std::size_t sent = 0, received = 0;
};

TcpSocket::~TcpSocket() {
    link_->end(nullptr);
}

void TcpSocket::write(std::span<const std::uint8_t> bytes) {
    if (!open()) return;
    link_->queued.insert(link_->queued.end(), bytes.begin(), bytes.end());
    link_->sent += bytes.size();
    link_->flush();
}

bool TcpSocket::connecting() const {
    return link_->state == Link::State::Connecting;
}

bool TcpSocket::open() const {
    return link_->state == Link::State::Open;
}

std::size_t TcpSocket::bytesSent() const {
    return link_->sent;
}

std::size_t TcpSocket::bytesReceived() const {
    return link_->received;
}

struct Network::Context {
    asio::io_context io{1};
};

Network::Network(Timers& timers) : timers_(timers), context_(std::make_unique<Context>()) {}

Network::~Network() = default;

std::unique_ptr<TcpSocket> Network::connect(const std::string& host, int port, TcpSocket::Events events) {
    const auto link = std::make_shared<TcpSocket::Link>(context_->io, std::move(events));
    const bool possible = port > 0 && port <= UINT16_MAX && isHostOrAddress(host);
    link->timeout = timers_.after(possible ? kConnectTimeout : 0ms,
                                  [pending = link.get()] { pending->shared_from_this()->end(pending->events.failed); });
    if (possible) link->connect(host, port);
    return std::unique_ptr<TcpSocket>(new TcpSocket(link));
}

bool Network::poll() {
    // Bounded, so that a peer that never stops talking cannot hold up the frame.
    constexpr int kMostEvents = 256;
    context_->io.restart();
    int events = 0;
    while (events < kMostEvents && context_->io.poll_one() > 0) ++events;
    return events > 0;
}

}  // namespace talvero
