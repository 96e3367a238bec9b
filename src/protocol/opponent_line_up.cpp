/*
 * Decodes another player's line-up, one slot after another, and adds up its fight power.
 */
#include "protocol/opponent_line_up.h"

#include "platform/numbers.h"

namespace talvero {

OpponentPetRecord OpponentPetRecord::read(GBytesArray& in) {
    const int gameID = in.i32();
    // An empty slot is its id alone, so no body may be read.
    if (gameID == 0) return {};
    OpponentPetRecord pet{getPetData(in, gameID)};
    if (pet.equItemID != 0) {
        pet.equItemQuality = in.i8();
        pet.equItemImageID = in.i16();
    }
    if (pet.equBookID != 0) {
        pet.equBookQuality = in.i8();
        pet.equBookImageID = in.i16();
    }
    return pet;
}

OpponentLineUpRecord OpponentLineUpRecord::read(GBytesArray& in) {
    OpponentLineUpRecord lineUp;
    // 64 bits wide because two powers of 2,000,000,000 already overflow an int.
    std::int64_t power = 0;
    for (OpponentPetRecord& pet : lineUp.teams) {
        pet = OpponentPetRecord::read(in);
        power += pet.fightPower;
    }
    lineUp.teamsFightPower = saturate(power);
    return lineUp;
}

}  // namespace talvero
