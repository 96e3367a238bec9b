#pragma once

namespace talvero::sandbox {

struct SummonState {
    static constexpr int kFreeLowTravels = 5;

    int freeLowTravels = kFreeLowTravels;
    // The `World::now` from which each summon is free again.
    int freeLowAt = 0;
    int freeHighAt = 0;
    int freeResonanceAt = 0;
    bool freeCreatureTaken = false;
};

}  // namespace talvero::sandbox
