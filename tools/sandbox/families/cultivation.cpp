/*
 * Lets the player raise a creature's attributes by chance, in two steps. roll takes payment and
 * puts a change into PendingRolls, where it has no effect on the creature; keep then adds it to
 * the fostered attributes, or drop throws it away. view shows costs, current values, limits and
 * the waiting change. forCreature wraps all of these handlers, finding the creature and the shared
 * PendingRolls for them.
 */
#include <algorithm>

#include "sandbox/session.h"

namespace talvero::sandbox {
namespace {

constexpr int kPillsPerRoll = 2, kSilverPerRoll = 500, kGoldPerRoll = 2;
// roll and keep loop over these members, so both treat the same three attributes.
constexpr int Stats::*kCultivated[] = {&Stats::energy, &Stats::force, &Stats::intelligence};

/// The rolls that wait to be kept or dropped, by creature.
struct PendingRolls : std::map<int, Stats> {};

// The limit for each attribute by itself. At level 10 with potential 2 it is 20 + 40 + 60 = 120.
int capOf(const Creature& creature) {
    return 20 + 4 * creature.level + 30 * creature.potential;
}

Writer attributes(const Stats& stats) {
    return Writer().i32(stats.energy).i32(stats.force).i32(stats.intelligence);
}

// Gives a change of zeros when nothing waits, so that callers need no special case; keep then adds
// nothing.
Stats pendingChange(const PendingRolls& rolls, const Creature& creature) {
    const auto roll = rolls.find(creature.id);
    return roll == rolls.end() ? Stats{} : roll->second;
}

/// The change, and whether it waits.
Writer rollRecord(const PendingRolls& rolls, const Creature& creature) {
    return attributes(pendingChange(rolls, creature)).flag(rolls.contains(creature.id));
}

void view(Session& session, PendingRolls& rolls, Creature& creature, Reader&) {
    const int cap = capOf(creature);
    Writer out;
    out.i32(kPillsPerRoll).i32(session.player.countOf(content::kCultivationPill));
    out.i32(kSilverPerRoll).i32(kGoldPerRoll);
    out.append(attributes(creature.fostered)).append(attributes(pendingChange(rolls, creature)));
    // The same limit is sent once for each of the three attributes.
    session.reply(out.i32(cap).i32(cap).i32(cap).flag(rolls.contains(creature.id)));
}

/// Gold buys better odds.
template <int Currency>
void roll(Session& session, PendingRolls& rolls, Creature& creature, Reader& in) {
    // A 1 asks for ten rolls at once, any other number for a single one. Costs grow with it: ten
    // silver rolls take 20 pills and 5000 silver.
    const int times = in.i32() == 1 ? 10 : 1;
    const Reward pills{content::kCultivationPill, kPillsPerRoll * times};
    const Reward price{Currency, (Currency == kGold ? kGoldPerRoll : kSilverPerRoll) * times};
    // The pills are checked before the currency is spent, so a player who lacks pills does not
    // lose the price. The price is then taken before the pills, so a failure there keeps the
    // pills.
    if (session.player.countOf(pills.code) < pills.count) return session.refuse("培养丹不足");
    if (!session.spend(price) || !session.spend(pills)) return;

    // A new roll replaces one that still waits; changes do not add up until they are kept.
    Stats& change = rolls[creature.id] = {};
    for (int Stats::*stat : kCultivated) {
        int sum = 0;
        for (int i = 0; i < times; ++i) sum += session.world.random.between(-2, Currency == kGold ? 7 : 4);
        const int kept = creature.fostered.*stat;
        // Clamps the resulting value and stores the difference. With 118 kept, a limit of 120 and
        // a sum of 9, the change is 2; with 1 kept and a sum of -4, it is -1. The inner max covers
        // a value already above the limit, which inherit in devour.cpp can cause: with 130 kept
        // and the same limit, a good roll gives 0 instead of pulling the value down to 120.
        change.*stat = std::clamp(kept + sum, 0, std::max(kept, capOf(creature))) - kept;
    }
    Writer out;
    out.i32(session.player.countOf(pills.code)).append(rollRecord(rolls, creature));
    session.reply(out.i32(session.player.countOf(Currency)));
    session.did(Deed::Cultivate, times);
}

void keep(Session& session, PendingRolls& rolls, Creature& creature, Reader&) {
    const Stats change = pendingChange(rolls, creature);
    for (int Stats::*stat : kCultivated) creature.fostered.*stat += change.*stat;
    // Erased before the reply is built, so the reply reports no waiting change, and a second keep
    // adds nothing.
    rolls.erase(creature.id);
    session.pushCreature(creature);
    session.reply(attributes(creature.fostered).append(rollRecord(rolls, creature)));
}

// The creature itself was never changed by the roll, so unlike keep this has no new creature to
// push.
void drop(Session& session, PendingRolls& rolls, Creature& creature, Reader&) {
    rolls.erase(creature.id);
    session.reply(rollRecord(rolls, creature));
}

/// Every request begins with the creature.
Registry::Handler forCreature(void (*handle)(Session&, PendingRolls&, Creature&, Reader&)) {
    return [handle](Session& session, Reader& in) {
        Creature* creature = session.player.creature(in.i32());
        if (!creature) return session.refuse("契兽不存在");
        handle(session, session.world.state<PendingRolls>(), *creature, in);
    };
}

}  // namespace

void installCultivation(Registry& registry) {
    registry.on(TYPE_REFINE, CMD_VIEW_PET_FOSTER, forCreature(view));
    registry.on(TYPE_REFINE, CMD_PET_YIN_FOSTER, forCreature(roll<kSilver>));
    registry.on(TYPE_REFINE, CMD_PET_VCOIN_FOSTER, forCreature(roll<kGold>));
    registry.on(TYPE_REFINE, CMD_PET_FOSTER_SAVE, forCreature(keep));
    registry.on(TYPE_REFINE, CMD_PET_FOSTER_CANCEL, forCreature(drop));
}

}  // namespace talvero::sandbox
