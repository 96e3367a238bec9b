/*
 * Decodes the replies about items worn, locks and line-ups; braced initialisers run left to right,
 * so the order of the fields is the order on the wire.
 */
#include "protocol/creature.h"

namespace talvero {

WearRecord WearRecord::read(GBytesArray& in) {
    return {.itemID = in.i32(), .wearer = in.utf()};
}

PetLockRecord PetLockRecord::read(GBytesArray& in) {
    return {.gameID = in.i32(), .isInLock = in.i8()};
}

TeamPlace TeamPlace::read(GBytesArray& in) {
    return {.gameID = in.i32(), .isInTeam = in.i8()};
}

TeamChangeRecord TeamChangeRecord::read(GBytesArray& in) {
    TeamChangeRecord change;
    for (int slot = 0; slot < kLineUpSlots; ++slot) {
        // An empty slot sends its 0 and no place after it. Reading a place there too would shift
        // all that follows: ids 41, 0, 52 arrive as 41, place, 0, 52, place.
        if (const int gameID = in.i32(); gameID != 0) change.places.push_back({.gameID = gameID, .isInTeam = in.i8()});
    }
    return change;
}

TeamUpdateRecord TeamUpdateRecord::read(GBytesArray& in) {
    return {.places = in.list<TeamPlace>(in.i8())};
}

}  // namespace talvero
