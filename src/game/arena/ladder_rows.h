#pragma once

#include "protocol/ladder.h"
#include "widgets/scope.h"

namespace talvero {

/// Another player on the ladder.
struct LadderElement {
    /// What the row's button does.
    enum Kind {
        TYPE0,  ///< shows the line-up
        TYPE1,  ///< counter-attacks
        TYPE2,  ///< challenges
        TYPE3,  ///< there is none
    };

    LadderRowRecord record;
    Kind type;
};

// The rows: another player, the player, and a reward.
void buildLadderElement(Scope& row, const LadderElement& element, Action pictureTapped);
void buildSelfRankElement(Scope& row, const LadderSelfRecord& self);
void buildLRewardElement(Scope& row, const LadderRewardRecord& reward);

}  // namespace talvero
