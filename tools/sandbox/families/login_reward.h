#pragma once

#include <map>

#include "sandbox/world.h"

namespace talvero::sandbox {

struct LoginRewardState {
    explicit LoginRewardState(World& world);

    /// Days logged in in a row; each allows one card.
    int day;
    int choicesLeft;
    /// The prizes that have not been drawn.
    Rewards deck;
    /// By position.
    std::map<int, Reward> turned;
};

}  // namespace talvero::sandbox
