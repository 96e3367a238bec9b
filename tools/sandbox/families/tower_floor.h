#pragma once

#include <array>
#include <string>

#include "sandbox/world.h"

namespace talvero::sandbox {

struct FloorPoint {
    enum Kind { Fight = 1, Box = 2, Boss = 3, FightDone = 11, BoxDone = 12, BossDone = 13 };

    /// For a live boss, the id of its event.
    int id = 0;
    std::string name;
    Kind kind = Fight;
    int image = 0;
    int stars = 0;
};

/// The floor that the player is on.
struct TowerFloor {
    static constexpr int kPoints = 9;
    /// On every other floor a boss breaks into the fight at this point.
    static constexpr int kAmbushPoint = 6;

    explicit TowerFloor(World& world);
    void enter(int number);

    int layer = 0;
    /// The point to take, from 1.
    int next = 1;
    bool complete = false;
    /// Percent of strength, intelligence and stamina.
    std::array<int, 3> buffs{};
    std::array<FloorPoint, kPoints> points;
};

}  // namespace talvero::sandbox
