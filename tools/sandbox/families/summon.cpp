/*
 * Hands out creatures and fragments in two ways: travels, which are free after a wait or paid in
 * gold, and resonance, which draws fragments of a chosen creature's partners. Handlers first check
 * and take the price or the free turn, then reply, and then send the yield as a separate message.
 * `SummonState` holds the moments from which each free turn is open again. `yieldFragments` and
 * `yieldCreatures` are the common end of these paths, and there the summon is reported as a deed.
 */
#include "sandbox/families/summon.h"

#include <algorithm>
#include <map>

#include "content/summon_offers.h"
#include "sandbox/session.h"

namespace talvero::sandbox {
namespace {

constexpr int kLowPrice = 20, kHighPrice = 200, kThirdPrice = 900;
constexpr int kLowWait = 600, kHighWait = 24 * 3600, kResonanceWait = 8 * 3600;
constexpr int kThirdTravelCreatures = 5;
constexpr int kFreeCreatureLevel = 10;
constexpr int kTicketsPerSummon = 2;

SummonState& stateOf(Session& session) {
    return session.world.state<SummonState>();
}

// A moment already past gives 0, so the client never gets a negative wait.
int secondsUntil(const Session& session, int moment) {
    return std::max(moment - session.world.now, 0);
}

/// False, and the player is told, while the last free summon's wait still runs.
bool takeFreeSummon(Session& session, int& freeAt, int wait) {
    // On success the wait starts at once through the reference, so callers must make their other
    // checks before calling this.
    if (secondsUntil(session, freeAt) > 0) {
        session.refuse("免费唤灵尚未恢复");
        return false;
    }
    freeAt = session.world.now + wait;
    return true;
}

void yieldFragments(Session& session, const std::map<int, int>& countsByCode) {
    Writer out;
    out.i32(std::ssize(countsByCode));
    for (const auto& [code, count] : countsByCode) {
        // Granting comes first, because a player who had none of these fragments has no stack, and
        // so no id to send, until then.
        session.grant({code, count});
        out.i32(session.player.itemWithCode(code)->id).i32(count);
    }
    session.send(TYPE_HUANLING, C_VIEW_BREAK_CARD_INFO, out);
    // Reported once per call, however many fragments or kinds came out.
    session.did(Deed::Summon);
}

void yieldCreatures(Session& session, const std::vector<int>& codes) {
    Writer out;
    out.i32(std::ssize(codes));
    // The record needs the id of the new creature, which exists only once it has been granted.
    for (const int code : codes) out.flag(false).i32(session.grantCreature(code).id);
    session.send(TYPE_HUANLING, C_VIEW_PET_INFO, out);
    session.did(Deed::Summon);
}

// ---- The protagonist's travels ----

void travelLow(Session& session) {
    World& world = session.world;
    yieldFragments(session, {{world.randomCreature(1, 3).fragmentCode(), world.random.between(2, 5)}});
}

void travelHigh(Session& session) {
    yieldCreatures(session, {session.world.randomCreature(3, 5).cardCode()});
}

// Used both for the whole view and for the reply to a free travel, so the two carry the same
// fields.
Writer freeLowRecord(Session& session) {
    const SummonState& state = stateOf(session);
    return Writer().i32(secondsUntil(session, state.freeLowAt)).i32(state.freeLowTravels).i32(state.kFreeLowTravels);
}

void viewTravels(Session& session, Reader&) {
    const SummonState& state = stateOf(session);
    Writer out;
    out.flag(true).i32(kLowPrice).append(freeLowRecord(session));
    out.i32(kHighPrice).i32(secondsUntil(session, state.freeHighAt)).i32(kThirdPrice).flag(state.freeCreatureTaken);
    session.reply(out);
}

void freeLowTravel(Session& session, Reader&) {
    SummonState& state = stateOf(session);
    if (state.freeLowTravels == 0) return session.refuse("免费次数已用完");
    // The wait depends on the count before it drops. With two travels left the next one opens
    // after 600 seconds; with one left there is no next one, so no wait is set.
    if (!takeFreeSummon(session, state.freeLowAt, state.freeLowTravels > 1 ? kLowWait : 0)) return;
    --state.freeLowTravels;
    // Comes after the decrement so that the reply shows the new count and wait.
    session.reply(freeLowRecord(session));
    travelLow(session);
}

void freeHighTravel(Session& session, Reader&) {
    if (!takeFreeSummon(session, stateOf(session).freeHighAt, kHighWait)) return;
    // The turn was taken just now, so the full wait is what remains.
    session.reply(Writer().i32(kHighWait));
    travelHigh(session);
}

// Price and travel are template arguments, so each pairing becomes a plain function with the
// signature that the registry takes. The reply carries the gold left after paying.
template <int Price, void Travel(Session&)>
void paidTravel(Session& session, Reader&) {
    if (!session.spend({kGold, Price})) return;
    session.reply(Writer().i32(session.player.gold));
    Travel(session);
}

void thirdTravel(Session& session, Reader&) {
    if (!session.spend({kGold, kThirdPrice})) return;
    session.reply();
    // The first creature is drawn from qualities 5 to 7, the other four from 3 to 5, which makes
    // five in all.
    std::vector<int> codes = {session.world.randomCreature(5, 7).cardCode()};
    while (codes.size() < kThirdTravelCreatures) codes.push_back(session.world.randomCreature(3, 5).cardCode());
    yieldCreatures(session, codes);
}

void takeFreeCreature(Session& session, Reader& in) {
    // Must precede the exchange below, or a player of too low a level would use up the gift on a
    // refusal.
    if (session.player.level < kFreeCreatureLevel) return session.refuse("阅历等级不足");
    // Marks the gift as taken and tests the old value in one step.
    if (std::exchange(stateOf(session).freeCreatureTaken, true)) return session.refuse("已经领取过了");
    session.reply();
    // Any number other than 0 picks the second creature, so the index stays within 0 and 1.
    yieldCreatures(session, {content::findCreature(content::kFreeCreatures[in.i32() != 0])->cardCode()});
}

// ---- Resonance ----

/// The fragment codes of the creature that a request names; none, and a refusal, when it is not in the pack.
std::vector<int> resonantFragments(Session& session, Reader& in) {
    // An empty result means that the refusal has already been sent, so callers simply return.
    const Creature* creature = session.player.creature(in.i32());
    if (!creature) {
        session.refuse("契兽不存在，请重新选择");
        return {};
    }
    std::vector<int> codes;
    for (int line = 0; line < kResonancePartners; ++line) codes.push_back(creature->partner(line).fragmentCode());
    return codes;
}

// Draws one partner per turn and adds up repeats: if three turns pick the same code with 1, 3 and
// 2, one entry of 6 goes out. The codes must not be empty.
void resonate(Session& session, const std::vector<int>& codes, int times) {
    Random& random = session.world.random;
    std::map<int, int> counts;
    for (int i = 0; i < times; ++i) {
        const int code = random.pick(codes);
        counts[code] += random.between(1, 3);
    }
    yieldFragments(session, counts);
}

// Reads the stones held at the time of the call, so after a payment it must be built once the
// spending is done.
Writer ticketsRecord(const Player& player) {
    return Writer().i32(player.countOf(content::kSummonStone)).i32(kTicketsPerSummon).utf("每8小时免费一次");
}

void viewResonance(Session& session, Reader&) {
    const int wait = secondsUntil(session, stateOf(session).freeResonanceAt);
    session.reply(Writer().i32(wait).append(ticketsRecord(session.player)));
}

void chooseCreature(Session& session, Reader& in) {
    const std::vector<int> codes = resonantFragments(session, in);
    if (codes.empty()) return;
    Writer out;
    for (const int code : codes) {
        const Kind kind = kindOf(code);
        out.i8(kind.quality).i16(kind.image).utf(kind.name);
    }
    // No count is written; a creature has kResonancePartners entries.
    session.reply(out);
}

void freeResonance(Session& session, Reader& in) {
    const std::vector<int> codes = resonantFragments(session, in);
    // The creature is checked first, since `takeFreeSummon` would start the eight hour wait even
    // if nothing could be drawn.
    if (codes.empty() || !takeFreeSummon(session, stateOf(session).freeResonanceAt, kResonanceWait)) return;
    session.reply(Writer().i32(kResonanceWait));
    resonate(session, codes, 1);
}

void resonateForTickets(Session& session, Reader& in, int times) {
    const std::vector<int> codes = resonantFragments(session, in);
    if (codes.empty() || !session.spend({content::kSummonStone, times * kTicketsPerSummon})) return;
    // Sent under a fixed command rather than as a reply, because the request for all tickets comes
    // through here too.
    session.send(TYPE_HUANLING, C_STONE_CALL, ticketsRecord(session.player));
    resonate(session, codes, times);
}

void resonateWithAllTickets(Session& session, Reader& in) {
    // Seven stones give three turns and leave one. The minimum of 1 lets a player with too few
    // fail at the spending instead of drawing zero times.
    resonateForTickets(session, in, std::max(session.player.countOf(content::kSummonStone) / kTicketsPerSummon, 1));
    // The tickets went out under another command, so this request gets an empty reply of its own.
    session.reply();
}

}  // namespace

void installSummon(Registry& registry) {
    registry.on(TYPE_HUANLING, TYPE_TRAVEL, viewTravels);
    registry.on(TYPE_HUANLING, C_FREE_LOW_TRAVEL, freeLowTravel);
    registry.on(TYPE_HUANLING, C_VCOIN_LOW_TRAVEL, paidTravel<kLowPrice, travelLow>);
    registry.on(TYPE_HUANLING, C_FREE_HIGH_TRAVEL, freeHighTravel);
    registry.on(TYPE_HUANLING, C_VCOIN_HIGH_TRAVEL, paidTravel<kHighPrice, travelHigh>);
    registry.on(TYPE_HUANLING, C_VCOIN_THIRD_TRAVEL, thirdTravel);
    registry.on(TYPE_HUANLING, C_GET_FREE_PET, takeFreeCreature);
    registry.on(TYPE_HUANLING, C_VIEW_CALL, viewResonance);
    registry.on(TYPE_HUANLING, C_CHOOSE_CALL, chooseCreature);
    registry.on(TYPE_HUANLING, C_FREE_CALL, freeResonance);
    registry.on(TYPE_HUANLING, C_STONE_CALL, [](Session& session, Reader& in) { resonateForTickets(session, in, 1); });
    registry.on(TYPE_HUANLING, C_All_STONE_CALL, resonateWithAllTickets);
}

}  // namespace talvero::sandbox
