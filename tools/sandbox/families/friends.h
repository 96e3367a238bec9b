#pragma once

#include <set>

#include "sandbox/world.h"

namespace talvero::sandbox {

/// All sets hold player ids.
struct FriendState {
    explicit FriendState(World& world);

    std::set<int> friends, foes;
    /// Whom the player has given energy, and whose energy waits to be accepted.
    std::set<int> given, waiting;
    /// Those invited; each accepts at `acceptanceDue`.
    std::set<int> invited;
    int acceptanceDue = 0;
    int accepted = 0;
    int giftCap = 3;
};

}  // namespace talvero::sandbox
