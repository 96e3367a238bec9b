#pragma once

#include <span>

#include "sandbox/fight/calculator.h"
#include "sandbox/session.h"

// Fights of every kind: `playFight(session, sideOf(player), monsterSide(...), spoils).record` is a battle record.
namespace talvero::sandbox {

Combatant combatantOf(const Creature& creature, const Stats& stats);
/// The line-up of the player or of one of the others.
Side sideOf(const Player& owner);
/// A monster of the bestiary; any other picture makes an ordinary figure. At equal levels it is a fair match for one
/// creature, a large one for two.
Combatant monster(int image, int level);
/// The leader in the middle, with up to five followers around it.
Side monsterSide(int leaderImage, int level, std::span<const int> followerImages = {});

/// What a victory brings.
struct Spoils {
    int silver = 0;
    /// For the player and for each creature of the line-up.
    int experience = 0;
    Rewards drops;
};

struct PlayedFight : Fight {
    Writer record;
};

/// Computes the fight and grants the spoils of a victory. Call it before the reply, which the pushes must precede.
PlayedFight playFight(Session& session, const Side& own, const Side& foes, const Spoils& spoils);

}  // namespace talvero::sandbox
