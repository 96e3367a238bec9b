#pragma once

#include <array>
#include <string>
#include <vector>

#include "protocol/bytes_array.h"

namespace talvero {

/// Slots 0 to 2 are the top row of a line-up, 3 to 5 the bottom row, each from left to right.
constexpr int kLineUpSlots = 6;
/// The `gameID` in each slot, 0 for an empty one.
using LineUp = std::array<int, kLineUpSlots>;

/// The answer to putting an item on or taking it off.
struct WearRecord {
    int itemID = 0;
    /// Title and name, joined by a middle dot.
    std::string wearer;

    static WearRecord read(GBytesArray& in);
};

struct PetLockRecord {
    int gameID = 0;
    int isInLock = 0;

    static PetLockRecord read(GBytesArray& in);
};

struct TeamPlace {
    int gameID = 0;
    /// The slot, or -1 for a creature that left the line-up.
    int isInTeam = -1;

    static TeamPlace read(GBytesArray& in);
};

/// The answer to a new line-up. It names only the creatures that now stand in it.
struct TeamChangeRecord {
    std::vector<TeamPlace> places;

    static TeamChangeRecord read(GBytesArray& in);
};

struct TeamUpdateRecord {
    std::vector<TeamPlace> places;

    static TeamUpdateRecord read(GBytesArray& in);
};

}  // namespace talvero
