/*
 * Wires one world, one session and the two servers together and drives them from a single poll.
 * Outside calls are forwarded to the member that owns the data. The servers share the session and
 * the fault settings, so a change through either accessor affects both.
 */
#include "sandbox/sandbox.h"

#include "sandbox/game_server.h"
#include "sandbox/session.h"
#include "sandbox/web_server.h"

namespace talvero::sandbox {

// Declaration order is construction order: the session needs the world, and the web server needs
// the game server's port.
struct Sandbox::Servers {
    explicit Servers(const Options& options)
        : world(options.veteran, options.seed),
          session(world),
          game(session, faults),
          web(options.port, game.port(), session, faults) {}

    Faults faults;
    World world;
    Session session;
    GameServer game;
    WebServer web;
};

Sandbox::Sandbox(Options options) : servers_(std::make_unique<Servers>(options)) {}

// Defined here because unique_ptr needs the complete Servers type to delete it.
Sandbox::~Sandbox() = default;

std::string Sandbox::baseUrl() const {
    return servers_->web.baseUrl();
}

// The clock moves first, in whole seconds (2999 ms counts as 2), so requests meet the current
// time.
bool Sandbox::poll(std::chrono::milliseconds now) {
    servers_->session.advanceTo(static_cast<int>(now.count() / 1000));
    const bool served = servers_->web.poll();
    // The game server is polled on the left of ||; swapped, a busy web server would skip it.
    return servers_->game.poll() || served;
}

int Sandbox::gamePort() const {
    return servers_->game.port();
}

Traffic Sandbox::traffic() const {
    return servers_->game.traffic();
}

bool Sandbox::stalling() const {
    return servers_->web.stalling();
}

const std::vector<Request>& Sandbox::requests() const {
    return servers_->game.requests();
}

const std::vector<HttpRequest>& Sandbox::httpRequests() const {
    return servers_->web.requests();
}

const std::vector<std::vector<std::uint8_t>>& Sandbox::sentFrames() const {
    return servers_->game.sentFrames();
}

World& Sandbox::world() {
    return servers_->world;
}

Session& Sandbox::session() {
    return servers_->session;
}

Faults& Sandbox::faults() {
    return servers_->faults;
}

void Sandbox::dropConnection() {
    servers_->game.drop();
}

void Sandbox::sendAsIs(std::string_view bytes) {
    servers_->game.sendAsIs(bytes);
}

}  // namespace talvero::sandbox
