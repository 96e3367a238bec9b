/*
 * Turns creatures and bestiary entries into combatants, lets computeFight settle the outcome, and
 * serialises the result as one battle record. playFight drives it: it draws a seed, writes both
 * sides as they stood at the start, then the moves, the win flag and the ending. A victory grants
 * its spoils while the record is being written, so the order of writes is also the order in which
 * the session changes.
 */
#include "sandbox/fight/battle.h"

#include <algorithm>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "content/effects.h"

namespace talvero::sandbox {
namespace {

constexpr int kOwnSide = 1, kOtherSide = 2;
constexpr int kLargeSize = 3;

// Gives 0 for an image outside the bestiary, which monster() then turns into an ordinary figure.
int sizeClassOf(int image) {
    const auto found = std::ranges::find(content::kMonsters, image, &content::Monster::image);
    return found == content::kMonsters.end() ? 0 : found->sizeClass;
}

void writeSide(Writer& out, const Side& side, bool withSize) {
    for (const Combatant& combatant : side) {
        out.i32(combatant.id);
        // An empty place is its zero id and nothing more. No count precedes the side, so a reader
        // has to expect all six places.
        if (combatant.id == 0) continue;
        out.i16(combatant.image).i32(combatant.life).i32(combatant.maxLife);
        if (withSize) out.i8(combatant.sizeClass);
    }
}

// The lists built from one move run parallel: the n-th entry of each belongs to the n-th blow.
// Blows at places 1, 2 and 0 give "1,2,0".
template <class Describe>
std::string commaList(const std::vector<Blow>& blows, Describe describe) {
    std::vector<std::string> items;
    for (const Blow& blow : blows) items.push_back(fmt::to_string(std::invoke(describe, blow)));
    return fmt::to_string(fmt::join(items, ","));
}

void writeMove(Writer& out, const Fight& fight, const Move& move) {
    const content::FightingStyle& style = content::styleOf((move.byPlayer ? fight.own : fight.foes)[move.place].image);
    out.i32(move.round).i8(move.place).i8(move.byPlayer ? kOwnSide : kOtherSide);
    out.i16(move.ultimate ? style.prelude : style.cast).i16(style.projectile);
    out.i16(move.ultimate ? style.ultimateHit : style.hit);
    out.utf(commaList(move.blows, &Blow::place));
    out.utf(commaList(move.blows, &Blow::damage));
    out.utf(commaList(move.blows, [](const Blow& blow) { return fmt::format("{};{}", blow.wound, blow.spell); }));
    // fmt would print a bool as true or false, so it becomes a number first.
    out.utf(commaList(move.blows, [](const Blow& blow) { return blow.critical ? 1 : 0; }));
    out.flag(move.ultimate);
}

/// Hands out the experience, and tells what it did to each creature.
Writer trainLineUp(Session& session, int experience) {
    const std::vector<const Creature*> lineUp = session.player.lineUp();
    // The line-up points at the live creatures, so the old levels have to be copied before the
    // grant changes them.
    std::vector<int> oldLevels;
    for (const Creature* creature : lineUp) oldLevels.push_back(creature->level);
    if (experience > 0) session.grantLineUpExp(experience);

    Writer out;
    out.i8(std::ssize(lineUp));
    for (std::size_t i = 0; i < lineUp.size(); ++i) {
        out.i16(lineUp[i]->image).i8(lineUp[i]->quality).i32(experience).i16(oldLevels[i]).i16(lineUp[i]->level);
    }
    return out;
}

void writeVictory(Writer& out, Session& session, int stars, const Spoils& spoils) {
    // The record brings the new totals; a push ahead of it would leave the experience bar nothing to animate.
    session.holdingTopBar([&] {
        session.grant(spoils.drops);
        session.grant({{kSilver, spoils.silver}, {kExperience, spoils.experience}});
    });
    // The chain runs left to right: the base record is built after the player's grants but before
    // the creatures are trained.
    out.append(playerBaseRecord(session.world)).i8(stars).append(trainLineUp(session, spoils.experience));
    out.i8(std::ssize(spoils.drops));
    for (const Reward& drop : spoils.drops) {
        const Kind kind = kindOf(drop.code);
        out.i32(drop.code).utf(kind.name).i16(kind.image).i8(kind.quality).i32(drop.count);
    }
    out.i32(spoils.silver).i32(spoils.experience);
}

}  // namespace

// Force 60 and intelligence 40 give an attack of 100 * 4 / 3 = 133. Life starts full, and
// sizeClass stays 0.
Combatant combatantOf(const Creature& creature, const Stats& stats) {
    return {.id = creature.code,
            .image = creature.image,
            .life = stats.life,
            .maxLife = stats.life,
            .attack = (stats.force + stats.intelligence) * 4 / 3,
            .defence = stats.energy,
            .hasUltimate = creature.antiqueId != 0 || creature.quality >= 5};
}

Side sideOf(const Player& owner) {
    Side side;
    for (const Creature* creature : owner.lineUp()) {
        // Places without a creature keep id 0. A slot must lie within the six places of a Side.
        side[creature->slot] = combatantOf(*creature, owner.statsOf(*creature));
    }
    return side;
}

// At level 10 the base is 12 * 14 / 2 = 84: size class 0 gets 504 life and 224 attack, size class
// 3 gets 1176 and 308. The image doubles as the id, so image 0 would leave the place empty.
Combatant monster(int image, int level) {
    const int size = sizeClassOf(image);
    const int base = (10 + level / 5) * (level + 4) / 2;
    const int life = base * (size >= kLargeSize ? 14 : 6 + size);
    return {.id = image,
            .image = image,
            .life = life,
            .maxLife = life,
            .attack = base * (8 + size) / 3,
            .defence = base,
            .sizeClass = size,
            .hasUltimate = size >= kLargeSize - 1};
}

Side monsterSide(int leaderImage, int level, std::span<const int> followerImages) {
    constexpr int kLeaderPlace = 1;
    // A large leader would hide the place behind it, so that one fills last.
    constexpr int kFollowerPlaces[] = {0, 2, 3, 5, 4};
    Side side;
    side[kLeaderPlace] = monster(leaderImage, level);
    // Followers beyond the fifth are left out.
    for (std::size_t i = 0; i < std::min(followerImages.size(), std::size(kFollowerPlaces)); ++i) {
        side[kFollowerPlaces[i]] = monster(followerImages[i], level);
    }
    return side;
}

PlayedFight playFight(Session& session, const Side& own, const Side& foes, const Spoils& spoils) {
    const auto seed = static_cast<unsigned>(session.world.random.between(0, 1'000'000));
    PlayedFight fight{computeFight(own, foes, seed), {}};
    Writer& out = fight.record;
    writeSide(out, fight.own, false);
    writeSide(out, fight.foes, true);
    out.i32(std::ssize(fight.moves));
    for (const Move& move : fight.moves) writeMove(out, fight, move);
    out.flag(fight.won);
    if (fight.won) {
        writeVictory(out, session, fight.stars, spoils);
    } else {
        // With no experience to hand out, the creatures are still listed, their old and new levels
        // equal.
        out.append(trainLineUp(session, 0));
    }
    return fight;
}

}  // namespace talvero::sandbox
