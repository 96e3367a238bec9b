#pragma once

#include "sandbox/loopback.h"
#include "sandbox/sandbox.h"

namespace talvero::sandbox {

/// The game port: cuts requests out of the newest connection and writes the session's frames to it.
class GameServer {
public:
    GameServer(Session& session, const Faults& faults) : session_(session), faults_(faults) {}

    int port() const { return listener_.port(); }
    bool poll();
    void drop();
    /// Goes out after the frames before it, as it is.
    void sendAsIs(std::string_view bytes) { outbox_.append(bytes); }

    Traffic traffic() const { return traffic_; }
    const std::vector<Request>& requests() const { return requests_; }
    const std::vector<std::vector<std::uint8_t>>& sentFrames() const { return sentFrames_; }

private:
    bool acceptNewest();
    bool receive();
    bool transmit();

    Session& session_;
    const Faults& faults_;
    Listener listener_{0};
    std::unique_ptr<Link> link_;
    std::string inbox_;
    std::string outbox_;
    Traffic traffic_;
    std::vector<Request> requests_;
    std::vector<std::vector<std::uint8_t>> sentFrames_;
};

}  // namespace talvero::sandbox
