// The arena ladder: the winner of a fight takes the loser's rank, and ranks earn points that buy rewards.

#include "sandbox/families/ladder.h"

#include <algorithm>

#include <fmt/format.h>

#include "sandbox/fight/battle.h"

namespace talvero::sandbox {
namespace {

using namespace content;

// The pay period: a rank earns its points once every 600 seconds.
constexpr int kPaySeconds = 600;
/// How many ranks the list shows at the top, and on either side of the player.
constexpr int kReach = 3;
constexpr int kMostAttempts = 99;

struct Offer {
    Reward goods;
    int price;
};
/// An offer's id is its place here, from 1.
constexpr Offer kOffers[] = {{{kCultivationPill, 1}, 100},
                             {{kCultivationPill, 10}, 900},
                             {{kJuniorPill, 1}, 300},
                             {{kSummonStone, 1}, 1500},
                             {{kSilverBox, 1}, 4000}};

// Rank 1 earns 200, and each rank below it 10 less, down to 20 at rank 19. From there on the floor
// of 20 holds, so even the last rank earns something.
int pointsOf(int rank) {
    return std::max(20, 210 - 10 * rank);
}

// Pays for the periods that have ended since the last call, then returns the ladder. With payDay
// at 600 and the time at 1250, it pays twice and leaves payDay at 1800; at rank 9 that adds 240
// points. All periods due are paid at the current rank, so this must run before a fight changes
// it.
LadderState& paidUpLadder(World& world) {
    auto& ladder = world.state<LadderState>();
    for (; ladder.payDay <= world.now; ladder.payDay += kPaySeconds)
        ladder.points += pointsOf(ladder.rankOf(world.player));
    return ladder;
}

// The order of the fields is the record's layout. The line-up must not be empty, since its first
// creature stands for the player.
Writer standingRecord(const Player& player, int rank) {
    const Creature& head = *player.lineUp().front();
    return Writer()
        .i16(head.image)
        .i8(head.quality)
        .i32(rank)
        .utf(player.name)
        .i16(player.level)
        .i32(player.power())
        .i32(pointsOf(rank));
}

// view sends the first four in this order. Unlisted marks the ranks that are left out, the
// player's own among them.
enum List { Teams, Attacks, ToFights, Belows, Unlisted };

// Puts a rank in at most one list. For a player at rank 9, ranks 10 to 12 are Belows, 6 to 8
// ToFights and 1 to 3 Teams, while 4 and 5 are left out. A rival above the player goes to Attacks
// instead, wherever it stands.
List listOf(const LadderState& ladder, int rank, int ownRank) {
    // Answers for the player's own rank and those below without touching `ranks`, so a rank past
    // the end is never used as an index. Ranks under 1 have to be ruled out by the caller.
    if (rank >= ownRank) return rank > ownRank && rank <= ownRank + kReach ? Belows : Unlisted;
    if (ladder.rivals.contains(ladder.ranks[rank - 1])) return Attacks;
    if (rank >= ownRank - kReach) return ToFights;
    return rank <= kReach ? Teams : Unlisted;
}

void view(Session& session, Reader&) {
    if (session.player.level < kLadderLevel) return session.refuse(fmt::format("阅历达到{}级后开放天梯", kLadderLevel));
    const LadderState& ladder = paidUpLadder(session.world);
    const int ownRank = ladder.rankOf(session.player);
    Writer out;
    for (const List list : {Teams, Attacks, ToFights, Belows}) {
        // Rows are collected apart because their count, known only after the pass, has to be
        // written before them.
        Writer rows;
        int count = 0;
        for (int rank = 0; const Player* player : ladder.ranks) {
            if (listOf(ladder, ++rank, ownRank) != list) continue;
            rows.decimal(player->id).append(standingRecord(*player, rank));
            ++count;
        }
        out.i8(count).append(rows);
    }
    out.append(standingRecord(session.player, ownRank));
    session.reply(out.i32(ladder.points).i8(ladder.maxAttempts).i8(ladder.attempts));
}

void fight(Session& session, Reader& in) {
    LadderState& ladder = paidUpLadder(session.world);
    const int rank = in.i32();
    const List list = in.flag() ? ToFights : Attacks;
    const int ownRank = ladder.rankOf(session.player);
    // The client names the list it picked the opponent from. If ranks have moved since, the lists
    // differ and the fight is refused. Only ToFights and Attacks can match, so the opponent is
    // always above the player and the index below is valid.
    if (rank < 1 || listOf(ladder, rank, ownRank) != list) return session.refuse("排名已经变化，请刷新");
    if (ladder.attempts == 0) return session.refuse("今日的挑战次数已用完");
    // Charged before the fight, so a defeat costs an attempt too.
    --ladder.attempts;

    const Player& opponent = *ladder.ranks[rank - 1];
    const PlayedFight played = playFight(session, sideOf(session.player), sideOf(opponent),
                                         {.silver = 100 * opponent.level, .experience = 50});
    if (played.won) {
        // Only the two fighters move: winning from rank 9 against rank 6 leaves the loser at 9 and
        // ranks 7 and 8 untouched. `opponent` refers to the player, not to the slot, so it is
        // still the loser on the next line.
        std::swap(ladder.ranks[rank - 1], ladder.ranks[ownRank - 1]);
        ladder.rivals.erase(&opponent);
    }
    session.did(Deed::LadderFight);
    session.reply(Writer(played.record).i8(ladder.attempts));
}

void points(Session& session, Reader&) {
    session.reply(Writer().i32(paidUpLadder(session.world).points));
}

void rewards(Session& session, Reader&) {
    Writer out;
    out.i32(std::ssize(kOffers));
    for (int id = 0; const auto& [goods, price] : kOffers) {
        const Kind kind = kindOf(goods.code);
        out.i32(++id)
            .i16(kind.image)
            .utf(fmt::format("{}×{}", kind.name, goods.count))
            .i32(price)
            .utf(kind.description);
    }
    session.reply(out);
}

void exchange(Session& session, Reader& in) {
    LadderState& ladder = paidUpLadder(session.world);
    const int id = in.i32();
    if (id < 1 || id > std::ssize(kOffers)) return session.refuse("无法兑换");
    const auto [goods, price] = kOffers[id - 1];
    if (ladder.points < price) return session.refuse("积分不足");
    ladder.points -= price;
    session.grant(goods);
    // Built after the grant, so the record counts what the player now holds, while the last number
    // of the reply is what was just gained.
    Writer out = codeFirstIconRecord({goods.code, session.player.countOf(goods.code)});
    session.reply(out.utf(kindOf(goods.code).description).i32(ladder.points).i32(goods.count));
}

void showAttemptsItem(Session& session, Reader&) {
    const Kind kind = kindOf(kLadderToken);
    session.reply(Writer()
                      .i32(kind.code)
                      .utf(kind.name)
                      .i8(kind.quality)
                      .i16(kind.image)
                      .i32(session.player.countOf(kind.code))
                      .utf(kind.description));
}

void useAttemptsItem(Session& session, Reader&) {
    auto& ladder = session.world.state<LadderState>();
    if (ladder.attempts == kMostAttempts) return session.refuse("挑战次数已达上限");
    if (!session.spend({kLadderToken, 1})) return;
    // The maximum rises only when the attempts pass it: 4 of 10 becomes 5 of 10, but 10 of 10
    // becomes 11 of 11.
    ladder.maxAttempts = std::max(ladder.maxAttempts, ++ladder.attempts);
    session.reply(Writer().i8(ladder.maxAttempts).i8(ladder.attempts));
}

}  // namespace

// Stores the addresses of the world's players, so they must stay in place for as long as this
// state lives. The first points come a full period after its creation.
LadderState::LadderState(World& world) : points(world.veteran ? 3000 : 200), payDay(world.now + kPaySeconds) {
    for (const Player& other : world.others) ranks.push_back(&other);
    // The veteran has slipped to a rank that is easy to climb from.
    constexpr int kVeteranRank = 9, kRivalRank = 5;
    // A veteran needs at least eight others to be placed at rank 9; a new player starts last. The
    // rival is picked after the insertion, so rank 5 is already final.
    ranks.insert(world.veteran ? ranks.begin() + kVeteranRank - 1 : ranks.end(), &world.player);
    if (world.veteran) rivals.insert(ranks[kRivalRank - 1]);
}

// Compares addresses, so a copy of a player is not found. Someone not on the ladder gets one more
// than the number of ranks.
int LadderState::rankOf(const Player& player) const {
    return static_cast<int>(std::ranges::find(ranks, &player) - ranks.begin()) + 1;
}

void installLadder(Registry& registry) {
    registry.on(TYPE_PVP, PVP_VIEW, view);
    registry.on(TYPE_PVP, PVP_FIGHT, fight);
    registry.on(TYPE_PVP, PVP_UPDATE_VALUE, points);
    registry.on(TYPE_PVP, PVP_UPDATE_AWARD, rewards);
    registry.on(TYPE_PVP, PVP_AWARD_CHANGE, exchange);
    registry.on(TYPE_PVP, PVP_COUNTITEM_USE_TOP, showAttemptsItem);
    registry.on(TYPE_PVP, PVP_COUNTITEM_USE, useAttemptsItem);
}

}  // namespace talvero::sandbox
