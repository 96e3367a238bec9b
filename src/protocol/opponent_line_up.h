#pragma once

#include <array>

#include "protocol/creature.h"
#include "protocol/pack.h"

namespace talvero {

/// One slot of another player's line-up; its `gameID` is 0 when it is empty.
struct OpponentPetRecord : PetRecord {
    // That player's items are in no store of ours, so their looks come along.
    int equItemQuality = 0;
    int equItemImageID = 0;
    int equBookQuality = 0;
    int equBookImageID = 0;

    static OpponentPetRecord read(GBytesArray& in);
};

struct OpponentLineUpRecord {
    std::array<OpponentPetRecord, kLineUpSlots> teams;
    int teamsFightPower = 0;

    static OpponentLineUpRecord read(GBytesArray& in);
};

}  // namespace talvero
