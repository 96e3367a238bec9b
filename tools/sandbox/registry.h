#pragma once

#include <functional>
#include <map>
#include <vector>

#include "sandbox/bytes.h"

namespace talvero::sandbox {

class Session;

/// What the player does that tasks and activities count.
enum class Deed {
    StageWon,
    TowerFight,
    LadderFight,
    Summon,
    Devour,
    Cultivate,
    Purchase,
    EnergySent,
    Chat,
    Donation,
    GoldSpent,
    GoldRecharged,
};

/// What the families answer and watch.
struct Registry {
    using Handler = std::function<void(Session&, Reader&)>;
    using Hook = std::function<void(Session&)>;

    void on(int type, int sub, Handler handler) { handlers[{type, sub}] = std::move(handler); }

    std::map<std::pair<int, int>, Handler> handlers;
    /// After the home data that answer a login, a reconnect or a new role.
    std::vector<Hook> afterLogin;
    /// Whenever `World::now` moves on while the player is logged in.
    std::vector<Hook> timePassed;
    /// The account service has confirmed a payment.
    std::vector<std::function<void(Session&, int yuan)>> orderPaid;
    std::vector<std::function<void(Session&, Deed, int amount)>> deedDone;
};

/// Calls the install function of every file in families/; written by the build.
void installFamilies(Registry& registry);

}  // namespace talvero::sandbox
