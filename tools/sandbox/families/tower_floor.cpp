// The floors of the tower: nine points in three rooms, taken in order.

#include "sandbox/families/tower_floor.h"

#include <fmt/format.h>

#include "content/tower.h"
#include "sandbox/families/tower.h"
#include "sandbox/families/tower_boss.h"
#include "sandbox/fight/battle.h"

namespace talvero::sandbox {
namespace {

using namespace content;

// The code below takes ordinary monsters from places 0 to 7 of kMonsters and guardians from 8 on,
// so it depends on the order of that table.
constexpr int kOrdinaryMonsters = 8;
constexpr int kBuffStep = 5;
constexpr const char* kBuffNames[] = {"武力", "智力", "体力"};

Writer progressRecord(const TowerFloor& floor) {
    return Writer().i32(floor.layer).i32(floor.next).flag(floor.complete);
}

Writer buffsRecord(const TowerFloor& floor) {
    return Writer().i32(floor.buffs[0]).i32(floor.buffs[1]).i32(floor.buffs[2]);
}

Writer pointRecord(const FloorPoint& point) {
    return Writer().i32(point.id).utf(point.name).i8(point.kind).i16(point.image).i8(point.stars);
}

Side buffedLineUp(const Player& player, const TowerFloor& floor) {
    // Whole-number percent, rounded down: 255 raised by 10 becomes 280. It works on the local
    // stats, so the player's creatures keep their own values.
    const auto raise = [](int& value, int percent) { value += value * percent / 100; };
    Side side;
    for (const Creature* creature : player.lineUp()) {
        Stats stats = player.statsOf(*creature);
        raise(stats.force, floor.buffs[0]);
        raise(stats.intelligence, floor.buffs[1]);
        raise(stats.life, floor.buffs[2]);
        side[creature->slot] = combatantOf(*creature, stats);
    }
    return side;
}

int monsterLevel(const TowerFloor& floor) {
    // Layer 4 and point 7 give 12 + 2 = 14. It reads next, so it must be called before advance
    // moves on.
    return 3 * floor.layer + floor.next / 3;
}

void advance(Session& session, TowerFloor& floor) {
    auto& tower = session.world.state<TowerState>();
    // A mark compares layer before point, so 5 - 1 beats 4 - 9, and going over an old floor can't
    // lower the best.
    tower.best = std::max(tower.best, {floor.layer, floor.next});
    tower.stars += floor.points[floor.next - 1].stars;
    // On the ninth point next stays at 9, which keeps points[next - 1] within the array; complete
    // then makes takePoint refuse until enter moves to a new layer.
    floor.complete = floor.next == TowerFloor::kPoints;
    if (!floor.complete) ++floor.next;
}

void enter(Session& session, Reader&) {
    if (session.world.state<TowerState>().attempts == 0) return session.refuse("今日的挑战次数已用完");
    auto& floor = session.world.state<TowerFloor>();
    if (floor.complete) floor.enter(floor.layer + 1);

    Writer out = progressRecord(floor).append(buffsRecord(floor));
    for (std::size_t index = 0; const FloorPoint& point : floor.points) {
        // The place starts again at 0 in each room, and the room's map is written ahead of its
        // first point. With three spots to a room, index 4 is place 1 of room 1.
        const std::size_t place = index % kTowerSpots.size();
        if (place == 0) out.i16(kTowerMaps[index / kTowerSpots.size()]);
        out.append(pointRecord(point)).i16(kTowerSpots[place].x).i16(kTowerSpots[place].y);
        ++index;
    }
    session.reply(out);
}

Writer openBox(Session& session, TowerFloor& floor, FloorPoint& point) {
    const int buff = session.world.random.between(0, 2);
    // Bonuses add up: two boxes for the same one give 10%. TowerFloor::enter leaves them alone, so
    // they carry over to higher layers.
    floor.buffs[buff] += kBuffStep;
    session.grant({kBlueStone, 2});
    point = {point.id, "空宝箱", FloorPoint::BoxDone, kOpenChestImage};
    advance(session, floor);
    Writer out = Writer().i8(point.kind).append(progressRecord(floor)).i16(0).i8(0).utf("");
    out.utf(fmt::format("获得蓝星石×2，{}提升{}%", kBuffNames[buff], kBuffStep));
    return out.append(buffsRecord(floor)).append(pointRecord(point));
}

/// The boss is too strong for one line-up: it stays on as an event for everybody, and the way goes on past it.
Writer meetBoss(Session& session, TowerFloor& floor, FloorPoint& point) {
    BossEvent& event = raiseBoss(session.world, session.player, monsterLevel(floor));
    const Writer battle = attackBoss(session, event, buffedLineUp(session.player, floor));
    // The point takes on the event's id, which is what the boss handlers look up. The advance
    // follows even if the chief lives, and no attempt is taken.
    point = {event.id, event.chief.name, event.killed() ? FloorPoint::BossDone : FloorPoint::Boss, event.chief.image};
    advance(session, floor);
    return Writer().i8(point.kind).append(battle).append(progressRecord(floor)).append(pointRecord(point));
}

Writer fightMonsters(Session& session, TowerFloor& floor, FloorPoint& point) {
    const bool guardian = floor.next == TowerFloor::kPoints;
    // Layer 1 brings 1 follower, layer 8 brings 3, and from layer 12 on it stays at 4.
    const std::vector<int> followers(std::min(1 + floor.layer / 4, 4), kMonsters[floor.next % kOrdinaryMonsters].image);
    const Spoils spoils{.silver = 10, .experience = 200, .drops = {{guardian ? kPurpleStone : kBlueStone, 1}}};
    const PlayedFight fight = playFight(session, buffedLineUp(session.player, floor),
                                        monsterSide(point.image, monsterLevel(floor), followers), spoils);
    session.did(Deed::TowerFight);
    if (fight.won) {
        point.kind = guardian ? FloorPoint::BossDone : FloorPoint::FightDone;
        // Set before advance, which adds the stars of this point to the tower's total.
        point.stars = fight.stars;
        advance(session, floor);
    } else {
        --session.world.state<TowerState>().attempts;
    }
    return Writer().i8(point.kind).append(fight.record).append(progressRecord(floor)).append(pointRecord(point));
}

void takePoint(Session& session, Reader& in) {
    auto& floor = session.world.state<TowerFloor>();
    if (in.i32() != floor.next || floor.complete) return session.refuse("现在不能挑战这里");
    if (session.world.state<TowerState>().attempts == 0) return session.refuse("今日的挑战次数已用完");

    FloorPoint& point = floor.points[floor.next - 1];
    // On an even layer, layer + 6 is even and can't leave the remainder 1 that makes a box, so a
    // box and an ambush never fall on the same point.
    const bool ambush = floor.next == TowerFloor::kAmbushPoint && floor.layer % 2 == 0;
    const auto take = point.kind == FloorPoint::Box ? openBox : ambush ? meetBoss : fightMonsters;
    // The push must follow take, which changes the attempts, best mark and stars that it reports.
    session.reply(take(session, floor, point));
    pushTowerInfo(session);
}

}  // namespace

TowerFloor::TowerFloor(World& world) {
    enter(std::max(1, world.state<TowerState>().best.layer));
}

void TowerFloor::enter(int number) {
    layer = number;
    next = 1;
    complete = false;
    for (int position = 1; position <= kPoints; ++position) {
        const int id = 10 * layer + position;
        const bool guardian = position == kPoints;
        // On layer 12, point 3 has id 123 and so monster 3, and the guardian is monster 8. Points
        // 1 and 5 become boxes, as 13 and 17 leave 1 when divided by 4; the ninth is never a box.
        const Monster& dweller = kMonsters[guardian ? kOrdinaryMonsters + layer % 4 : id % kOrdinaryMonsters];
        const bool box = !guardian && (layer + position) % 4 == 1;
        points[position - 1] = box ? FloorPoint{id, "神秘宝箱", FloorPoint::Box, kChestImage}
                                   : FloorPoint{id, std::string(dweller.name), FloorPoint::Fight, dweller.image};
    }
}

void installTowerFloor(Registry& registry) {
    registry.on(TYPE_TOWER, TOWER_ENTRY, enter);
    registry.on(TYPE_TOWER, TOWER_FIGHT, takePoint);
}

}  // namespace talvero::sandbox
