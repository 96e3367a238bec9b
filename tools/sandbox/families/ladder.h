#pragma once

#include <set>
#include <vector>

#include "sandbox/world.h"

namespace talvero::sandbox {

struct LadderState {
    explicit LadderState(World& world);

    /// From 1.
    int rankOf(const Player& player) const;

    std::vector<const Player*> ranks;
    /// Those who have taken the player's place, and may be counter-attacked.
    std::set<const Player*> rivals;
    int maxAttempts = 10;
    int attempts = 10;
    int points = 0;
    /// When the rank next earns its points.
    int payDay = 0;
};

}  // namespace talvero::sandbox
