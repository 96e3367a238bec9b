#pragma once

#include "sandbox/bytes.h"
#include "sandbox/world.h"

namespace talvero::sandbox {

struct RechargeState {
    explicit RechargeState(World& world);

    /// All the gold bought so far, without bonuses; it decides the VIP level.
    int recharged = 0;
};

/// Whether the first recharge is still open, its gifts and its silver.
Writer firstRechargeRecord(World& world);

}  // namespace talvero::sandbox
