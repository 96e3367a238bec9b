#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "sandbox/faults.h"

namespace talvero::sandbox {

class Session;
class World;

struct Options {
    /// A high-level player with every feature open, in place of an account without a role.
    bool veteran = false;
    unsigned seed = 1;
    /// Of the HTTP services; 0 takes a free one. The game port is always a free one.
    int port = 0;
};

/// Bytes read from and written to the newest game connection.
struct Traffic {
    bool open = false;
    std::size_t received = 0;
    std::size_t sent = 0;
};

struct Request {
    int type = 0;
    int sub = 0;
    /// What follows the sub-command.
    std::vector<std::uint8_t> fields;
    int sequence = 0;
};

struct HttpRequest {
    Service service = Service::Unknown;
    std::string path;
    std::map<std::string, std::string> form;
};

/// The game server and the four web services, on loopback and on the caller's thread.
class Sandbox {
public:
    /// Throws std::system_error when the port is taken.
    explicit Sandbox(Options options);
    ~Sandbox();

    std::string baseUrl() const;
    /// The one that the account service lists.
    int gamePort() const;
    /// Never blocks. `now` is the caller's clock, from 0. True if anything happened.
    bool poll(std::chrono::milliseconds now);

    Traffic traffic() const;
    /// An HTTP answer is being withheld on purpose.
    bool stalling() const;
    /// Every game request so far.
    const std::vector<Request>& requests() const;
    const std::vector<HttpRequest>& httpRequests() const;
    /// Every frame handed to a game connection so far, headers included.
    const std::vector<std::vector<std::uint8_t>>& sentFrames() const;

    World& world();
    Session& session();
    Faults& faults();
    void dropConnection();
    /// To the newest game connection, after the frames before it, whether or not the bytes make frames.
    void sendAsIs(std::string_view bytes);

private:
    struct Servers;
    std::unique_ptr<Servers> servers_;
};

}  // namespace talvero::sandbox
