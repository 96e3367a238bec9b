#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace talvero::sandbox {

struct Combatant {
    /// 0 for an empty place.
    int id = 0;
    int image = 0;
    int life = 0;
    int maxLife = 0;
    int attack = 0;
    int defence = 0;
    /// Above 2 the client draws an enemy large.
    int sizeClass = 0;
    bool hasUltimate = false;
};

/// Places 0 to 2 are the front row.
using Side = std::array<Combatant, 6>;

struct Blow {
    int place = 0;
    /// 0 is a miss.
    int damage = 0;
    bool critical = false;
    /// The status icons that the target wears afterwards.
    int wound = 0;
    int spell = 0;
};

struct Move {
    int round = 0;
    bool byPlayer = false;
    int place = 0;
    bool ultimate = false;
    std::vector<Blow> blows;
};

struct Fight {
    /// Both sides as they stood at the start.
    Side own;
    Side foes;
    std::vector<Move> moves;
    bool won = false;
    /// 3 when nobody fell, fewer for each loss; 0 for a defeat.
    int stars = 0;
    /// The life that the foes lost.
    std::int64_t damageDealt = 0;
};

/// The sides take turns place by place until one has fallen. A fight that lasts twenty rounds is lost.
Fight computeFight(const Side& own, const Side& foes, unsigned seed);

}  // namespace talvero::sandbox
