// Boss events: a pair of bosses that all players wear down together.

#include "sandbox/families/tower_boss.h"

#include <algorithm>

#include <fmt/format.h>

#include "sandbox/fight/battle.h"

namespace talvero::sandbox {
namespace {

using namespace content;

constexpr int kEventSeconds = 3600;
constexpr int kTicketCost = 1;
constexpr int kDailyBosses = 20, kDailySpecialBosses = 5;
/// There is always something to fight.
constexpr std::size_t kFewestEvents = 3;

Boss makeBoss(const Monster& kind, int level, int lives) {
    const int life = lives * monster(kind.image, level).maxLife;
    return {std::string(kind.name), kind.image, level, life, life};
}

Combatant combatantFrom(const Boss& boss) {
    if (boss.life == 0) return {};
    Combatant combatant = monster(boss.image, boss.level);
    // The monster's own life is replaced by what earlier fights have left, so wounds last from one
    // fight to the next.
    combatant.life = boss.life;
    combatant.maxLife = boss.maxLife;
    combatant.attack *= 3;
    return combatant;
}

bool foughtBy(const BossEvent& event, const Player& player) {
    // Players are compared by address, here as in suffer, so a Player must stay where it is while
    // an event refers to it.
    return std::ranges::count(event.damage, &player, &BossDamage::player) > 0;
}

/// An event that others have found and begun on.
void raiseOthersBoss(World& world) {
    BossEvent& event =
        raiseBoss(world, world.random.pick(world.others), world.player.level + world.random.between(-2, 5));
    event.endsAt -= world.random.between(0, kEventSeconds / 2);
    for (int i = 0; i < 6; ++i) {
        const Player& fighter = world.random.pick(world.others);
        // With an escort of 40000 life and a fighter at level 30 the blow is 100 × 30 plus 1 to
        // 99. The same fighter may be picked again, and suffer then adds to the existing entry.
        event.suffer(fighter, event.escort.maxLife / 400 * fighter.level + world.random.between(1, 99), world.now);
    }
}

BossEvent* findEvent(World& world, int id) {
    auto& events = world.state<BossEvents>().events;
    const auto found = std::ranges::find(events, id, &BossEvent::id);
    // The pointer stays good when events are added, because a list doesn't move its elements. An
    // event past its end can still be found here, so challenge tests the time itself.
    return found == events.end() ? nullptr : &*found;
}

int secondsUntil(const World& world, int time) {
    return std::max(0, time - world.now);
}

void list(Session& session, Reader&) {
    World& world = session.world;
    auto& events = world.state<BossEvents>().events;
    // Expired events go before the refill, so the answer holds at least three that are still
    // running. A killed event stays until its time is up.
    std::erase_if(events, [&](const BossEvent& event) { return event.endsAt <= world.now; });
    while (events.size() < kFewestEvents) raiseOthersBoss(world);

    const auto fought = [&](bool special) {
        return std::ranges::count_if(events, [&](const BossEvent& event) {
            return event.special == special && foughtBy(event, session.player);
        });
    };
    Writer out;
    out.i32(fought(false)).i32(kDailyBosses).i32(fought(true)).i32(kDailySpecialBosses).i32(std::ssize(events));
    for (const BossEvent& event : events) {
        const Creature& head = *event.finder->lineUp().front();
        out.i32(event.id)
            .i16(head.image)
            .i8(head.quality)
            .utf(event.finder->name)
            .i32(secondsUntil(world, event.endsAt));
        for (const Boss* boss : {&event.escort, &event.chief}) out.utf(boss->name).i16(boss->level);
        out.flag(event.killed());
    }
    session.reply(out);
}

void view(Session& session, Reader& in) {
    World& world = session.world;
    const BossEvent* event = findEvent(world, in.i32());
    if (!event) return session.refuse("BOSS已经离开了");

    Writer out;
    out.i32(event->id).i32(secondsUntil(world, event->endsAt)).i32(kTicketCost);
    out.i32(secondsUntil(world, world.state<BossEvents>().readyAt));
    out.i32(kTicketCost).i32(session.player.countOf(kBossToken)).flag(!event->killed());
    for (const Boss* boss : {&event->escort, &event->chief}) {
        out.utf(boss->name).i16(boss->level).i16(boss->image).i32(boss->life).i32(boss->maxLife);
    }
    out.i32(std::ssize(event->damage));
    for (int rank = 0; const auto& [player, total, last, lastAt] : event->damage) {
        out.utf(player->name)
            .decimal(player->id)
            .i16(player->level)
            .i32(total)
            .i32(last)
            .i32(world.now - lastAt)
            .i32(++rank);
    }
    session.reply(out);
}

// Called by challenge while the player is still cooling down, before a token is spent. The gold
// buys only the end of the wait, and the fight needs another request.
void removeCoolDown(Session& session) {
    if (!session.spend({kGold, kCoolDownGold})) return;
    session.world.state<BossEvents>().readyAt = 0;
    session.send(TYPE_TOWER, TOWER_BOSS_CD);
    session.notice(fmt::format("花费{}金币移除了CD", kCoolDownGold));
}

void challenge(Session& session, Reader& in) {
    World& world = session.world;
    int& readyAt = world.state<BossEvents>().readyAt;
    BossEvent* event = findEvent(world, in.i32());
    if (!event || event->killed() || event->endsAt <= world.now) return session.refuse("BOSS已经离开了");
    if (world.now < readyAt) return removeCoolDown(session);
    if (!session.spend({kBossToken, kTicketCost})) return;

    Writer out = attackBoss(session, *event, sideOf(session.player));
    readyAt = world.now + kBossCoolDown;
    // The event was alive at the check above, so if it is dead now, this fight killed it. Only an
    // ordinary event raises a special one, which ends the chain after one step; a chief of level
    // 30 brings a special pair of level 40.
    const bool isNewBoss = event->killed() && !event->special;
    if (isNewBoss) raiseBoss(world, session.player, event->chief.level + 10).special = true;
    session.reply(out.flag(isNewBoss));
}

}  // namespace

void BossEvent::suffer(const Player& attacker, int amount, int now) {
    // With 300 life left in the escort and 1000 in the chief, a blow of 500 takes 300 from the
    // first and leaves the chief 800. Neither goes below 0, which killed and combatantFrom rely
    // on.
    const int onEscort = std::min(amount, escort.life);
    escort.life -= onEscort;
    chief.life = std::max(0, chief.life - (amount - onEscort));

    auto entry = std::ranges::find(damage, &attacker, &BossDamage::player);
    // A first blow adds a blank entry with a total of 0, so the sum below serves new and known
    // attackers alike. The iterator must be taken anew, since growing a vector can move its
    // elements.
    if (entry == damage.end()) entry = damage.emplace(entry);
    *entry = {&attacker, entry->total + amount, amount, now};
    std::ranges::stable_sort(damage, std::greater(), &BossDamage::total);
}

BossEvent& raiseBoss(World& world, const Player& finder, int level) {
    // Adding to a list leaves the other events in place, so the event that challenge holds stays
    // good across this call.
    return world.state<BossEvents>().events.emplace_front(
        BossEvent{.id = world.nextId(),
                  .finder = &finder,
                  .endsAt = world.now + kEventSeconds,
                  .escort = makeBoss(kMonsters[world.random.between(4, 7)], level, 10),
                  .chief = makeBoss(kMonsters[world.random.between(8, 11)], level, 10)});
}

Writer attackBoss(Session& session, BossEvent& event, const Side& own) {
    // The escort stands in front of its chief.
    const Side foes = {Combatant{}, combatantFrom(event.escort), {}, {}, combatantFrom(event.chief)};
    const PlayedFight fight =
        playFight(session, own, foes, {.silver = 5000, .experience = 200, .drops = {{kPurpleStone, 10}}});
    // The fight works on combatants made from the bosses, so the shared event changes only here,
    // and killed tells the outcome only after this call. The damage is booked as one blow and
    // split again, escort first.
    event.suffer(session.player, static_cast<int>(fight.damageDealt), session.world.now);
    session.did(Deed::TowerFight);
    return fight.record;
}

void installTowerBoss(Registry& registry) {
    registry.on(TYPE_TOWER, TOWER_BOSS_VIEW, list);
    registry.on(TYPE_TOWER, TOWER_BOSS_FIGHT_VIEW, view);
    registry.on(TYPE_TOWER, TOWER_BOSS_FIGHT, challenge);
}

}  // namespace talvero::sandbox
