#pragma once

#include <utility>

#include "protocol/command_config.h"
#include "sandbox/records.h"
#include "sandbox/registry.h"
#include "sandbox/world.h"

namespace talvero::sandbox {

using namespace CommandConfig;

/// A dialog button that sends this request.
constexpr int dialogCommand(int type, int sub) {
    return type << 16 | sub;
}

struct Dialog {
    std::string title;
    std::string text;
    std::string leftLabel = "确定";
    /// Empty for a single button.
    std::string rightLabel;
    /// -1 only closes the dialog.
    int leftCommand = -1;
    int rightCommand = -1;
    /// Sent back by either button.
    int first = 0;
    int second = 0;
};

/// The conversation with the client: operations that change the world and tell the client about it.
class Session {
public:
    explicit Session(World& theWorld);

    World& world;
    Player& player;

    /// `type` is the family's request type; the reply bit is added.
    void send(int type, int sub, const Writer& fields = {});
    /// Under the type and sub-command of the request being handled.
    void reply(const Writer& fields = {}) { send(request_.first, request_.second, fields); }

    void removeWait();
    /// A floating prompt.
    void notice(std::string_view text);
    /// Ends a request with a floating prompt in place of its reply.
    void refuse(std::string_view reason);
    /// Also takes the wait overlay down.
    void dialog(const Dialog& dialog);
    /// The award list; it grants nothing.
    void showAwards(const Rewards& rewards);
    void pushTopBar();
    /// Makes changes without pushing the top bar, for a reply that carries the player's record itself.
    void holdingTopBar(const std::function<void()>& changes);
    void pushCreature(const Creature& creature);

    /// Any currency, item or creature. Experience brings its level-ups.
    void grant(Reward reward);
    void grant(const Rewards& rewards);
    /// Grants, and shows the award list.
    void award(const Rewards& rewards);
    Creature& grantCreature(int code);
    /// Takes a currency or a stacked item. When there is too little, it takes nothing, tells the player, ends the
    /// wait and returns false.
    [[nodiscard]] bool spend(Reward cost);
    void removeItem(int itemId, int count = 1);
    /// What it wore stays in the pack.
    void removeCreature(int creatureId);
    void grantLineUpExp(int amount);

    void did(Deed deed, int amount = 1);
    /// Sends the home data and runs the after-login hooks.
    void logIn();
    void sendHome();

    // Called by the servers.
    void handle(int type, int sub, Reader fields);
    void advanceTo(int seconds);
    void orderPaid(int yuan);
    void disconnect();
    std::vector<std::vector<std::uint8_t>> takeFrames() { return std::exchange(frames_, {}); }

private:
    void run(const std::vector<Registry::Hook>& hooks);
    void grantItem(Reward reward);
    void gainExp(int amount);
    void pushCount(const Item& item);
    void reportShortage(int code);

    Registry registry_;
    std::pair<int, int> request_;
    bool loggedIn_ = false;
    bool topBarHeld_ = false;
    std::vector<std::vector<std::uint8_t>> frames_;
};

}  // namespace talvero::sandbox
