#pragma once

#include <compare>

#include "sandbox/session.h"

namespace talvero::sandbox {

constexpr int kTowerAttempts = 3;

struct TowerMark {
    int layer = 0;
    /// 1 to 9.
    int point = 0;

    auto operator<=>(const TowerMark&) const = default;
};

/// What the hub shows.
struct TowerState {
    explicit TowerState(World& world);

    /// A defeat costs one, and so does an auto-fight.
    int attempts = kTowerAttempts;
    TowerMark best;
    int stars = 0;

    int autoFightLimit() const { return std::max(0, best.layer - 1); }
};

void pushTowerInfo(Session& session);

}  // namespace talvero::sandbox
