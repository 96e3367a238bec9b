/*
 * Runs the player's friendships with the others in the world: listing, searching, inviting, gifts
 * of energy and foes. All handlers work on the one FriendState, whose sets hold ids, and
 * friendList turns it into the message that both view and the pushed updates use. Friendships
 * start in two ways, an invitation that answerInvitations fulfils after a delay or a request
 * accepted from the mail, and both end in befriend.
 */
#include "sandbox/families/friends.h"

#include <algorithm>

#include "sandbox/families/mail.h"

namespace talvero::sandbox {
namespace {

constexpr int kMostFriends = 30, kMostAccepts = 10, kGiftEnergy = 5, kAcceptanceSeconds = 5;

/// Reads a player's id; 0 when it is none of the others'.
int readOther(World& world, Reader& in) {
    // Compares the ids as text, so input that is not a number simply matches nobody. The player is
    // not among the others either and also gives 0.
    const auto other = std::ranges::find(world.others, in.utf(), [](const Player& p) { return std::to_string(p.id); });
    return other == world.others.end() ? 0 : other->id;
}

// The opening fields for a person in every list here; each caller appends its own flags behind
// them.
Writer playerRow(const Player& player) {
    return Writer().decimal(player.id).utf(player.name).i16(player.level);
}

Writer counters(const FriendState& state) {
    return Writer().i32(state.giftCap).i32(std::ssize(state.given)).i32(kMostAccepts).i32(state.accepted);
}

// The counters come first, then one row for each friend with whether the player has given that
// friend energy and whether a gift from the friend waits. Every id in `friends` must belong to a
// known player, since the lookup is dereferenced.
Writer friendList(World& world) {
    const auto& state = world.state<FriendState>();
    Writer out = counters(state).i32(kMostFriends).i16(std::ssize(state.friends));
    for (const int id : state.friends) {
        out.append(playerRow(*world.playerWithId(id))).flag(true);
        out.flag(state.given.contains(id)).flag(state.waiting.contains(id));
    }
    return out;
}

void pushFriends(Session& session) {
    session.send(TYPE_FRIEND, FRIEND_VIEW_UPDATE, friendList(session.world));
}

// Expects the id of an existing player. Being a set, `friends` takes a repeated id without harm,
// and removing the id from `foes` keeps a person from being on both lists.
void befriend(Session& session, int id) {
    auto& state = session.world.state<FriendState>();
    state.friends.insert(id);
    state.foes.erase(id);
    session.notice("你和" + session.world.playerWithId(id)->name + "成为了好友");
    pushFriends(session);
}

void view(Session& session, Reader&) {
    const auto& foes = session.world.state<FriendState>().foes;
    Writer out = friendList(session.world).i16(std::ssize(foes));
    for (const int id : foes) out.append(playerRow(*session.world.playerWithId(id))).flag(true).i8(0);
    session.reply(out);
}

/// By part of a name or by level. When nobody matches, everybody is suggested.
void search(Session& session, Reader& in) {
    const std::string text = in.utf();
    std::vector<const Player*> strangers, matches;
    for (const Player& other : session.world.others) {
        if (session.world.state<FriendState>().friends.contains(other.id)) continue;
        strangers.push_back(&other);
        // The name may contain the text anywhere, but the level must equal it as a whole: "12"
        // finds level 12, not 112. An empty text is part of every name and so lists all strangers.
        if (other.name.find(text) != std::string::npos || std::to_string(other.level) == text)
            matches.push_back(&other);
    }
    if (matches.empty()) session.notice("没有找到，看看这些旅人吧");
    const auto& shown = matches.empty() ? strangers : matches;
    Writer out;
    out.i32(std::ssize(shown));
    for (const Player* other : shown) out.append(playerRow(*other));
    session.reply(out);
}

void invite(Session& session, Reader& in) {
    auto& state = session.world.state<FriendState>();
    const int id = readOther(session.world, in);
    if (id == 0) return session.refuse("无法邀请这位玩家");
    if (state.friends.contains(id)) return session.refuse("你们已经是好友了");
    state.invited.insert(id);
    // All open invitations share this time, so a new one delays the earlier ones: invitations at
    // 100 and 103 are both answered at 108.
    state.acceptanceDue = session.world.now + kAcceptanceSeconds;
    session.reply(Writer().decimal(id));
    session.notice("好友邀请已发出");
}

void answerInvitations(Session& session) {
    auto& state = session.world.state<FriendState>();
    if (session.world.now < state.acceptanceDue) return;
    // The exchange empties the set before the first friendship is made, so each invitation is
    // answered once. With nobody invited, the loop has nothing to do.
    for (const int id : std::exchange(state.invited, {})) befriend(session, id);
}

void acceptRequest(Session& session, Reader& in) {
    const Mail* mail = session.world.state<MailState>().find(in.utf());
    if (!mail || mail->kind != MailKind::FriendRequest) return session.refuse("这份邀请已经失效");
    session.reply();
    befriend(session, mail->senderId);
    // Comes last, because befriend still needs the sender's id from the mail.
    discard(session, *mail);
}

void removeFriend(Session& session, Reader& in) {
    const int id = readOther(session.world, in);
    // An unknown id was read as 0, which is no friend, so it is refused here like a stranger's.
    if (!session.world.state<FriendState>().friends.erase(id)) return session.refuse("对方不是你的好友");
    session.reply(Writer().decimal(id));
}

void giveEnergy(Session& session, Reader& in) {
    auto& state = session.world.state<FriendState>();
    int gifts = 0;
    // The limit is tested before each friend, and earlier gifts count toward it. With a limit of 3
    // and 2 already given, a request for three new friends makes one gift and ignores the rest.
    for (int left = in.i8(); left > 0 && std::ssize(state.given) < state.giftCap; --left) {
        const int id = readOther(session.world, in);
        // Strangers and friends who already got energy are passed over silently. `gifts` counts
        // the new ones, which is what the notice and the deed report.
        if (state.friends.contains(id) && state.given.insert(id).second) ++gifts;
    }
    pushFriends(session);
    session.reply();
    session.notice("已向" + std::to_string(gifts) + "位好友赠送活力");
    session.did(Deed::EnergySent, gifts);
}

void acceptEnergy(Session& session, Reader& in) {
    auto& state = session.world.state<FriendState>();
    const int id = readOther(session.world, in);
    // The limit is tested first, so a refusal on that ground leaves the gift waiting instead of
    // erasing it.
    if (state.accepted >= kMostAccepts || !state.waiting.erase(id)) return session.refuse("没有可以领取的活力");
    ++state.accepted;
    session.reply(Writer().decimal(id).append(counters(state)));
    session.grant(Reward{kEnergy, kGiftEnergy});
    session.notice("活力 +" + std::to_string(kGiftEnergy));
}

void confrontFoe(Session& session, Reader& in) {
    // An id that is not a foe erases nothing, and the request is answered all the same.
    session.world.state<FriendState>().foes.erase(readOther(session.world, in));
    session.reply();
}

}  // namespace

// Fills a new world with some friends, two of whom have sent energy, and two foes. It takes the
// others at positions 1 to 7, so the world must already hold at least eight; at() throws if it
// does not.
FriendState::FriendState(World& world) {
    const auto other = [&](std::size_t rank) { return world.others.at(rank).id; };
    friends = {other(3), other(4), other(5), other(6), other(7)};
    waiting = {other(3), other(5)};
    foes = {other(1), other(2)};
}

void installFriends(Registry& registry) {
    registry.on(TYPE_FRIEND, FRIEND_VIEW, view);
    registry.on(TYPE_FRIEND, FRIEND_SEARCH_VIEW, search);
    registry.on(TYPE_FRIEND, FRIEND_SEND, invite);
    registry.on(TYPE_FRIEND, FRIEND_SEND_ACCEPT, acceptRequest);
    registry.on(TYPE_FRIEND, FRIEND_DEL, removeFriend);
    registry.on(TYPE_FRIEND, FRIEND_SEND_ENERGY, giveEnergy);
    registry.on(TYPE_FRIEND, FRIEND_ACCEPT_ENERGY, acceptEnergy);
    registry.on(TYPE_FRIEND, ENEMY_DEL, confrontFoe);
    registry.timePassed.push_back(answerInvitations);
}

}  // namespace talvero::sandbox
