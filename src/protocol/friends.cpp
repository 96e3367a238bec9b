/*
 * Decodes the friend, enemy and energy gift messages from shared pieces: `read` takes the common
 * start of a player, and `readFriend` and `readFoe` go on from there with their own flags. Lists
 * must name the reader that fits, since a wrong one leaves the stream in the middle of an entry.
 */
#include "protocol/friends.h"

namespace talvero {

FriendRecord FriendRecord::read(GBytesArray& in) {
    return {.ID = in.utf(), .name = in.utf(), .lev = in.i16()};
}

FriendRecord FriendRecord::readFriend(GBytesArray& in) {
    FriendRecord player = read(in);
    player.friendIsShow = in.boolean();
    player.friendGiveflag = in.i8();
    player.friendGetflag = in.i8();
    return player;
}

FriendRecord FriendRecord::readFoe(GBytesArray& in) {
    FriendRecord player = read(in);
    player.foeIsShow = in.boolean();
    player.foeEnmityType = in.i8();
    return player;
}

EnergyGiftCounters EnergyGiftCounters::read(GBytesArray& in) {
    return {
        .GiveEnergyMax = in.i32(), .GiveEnergyNum = in.i32(), .AcceptEnergyMax = in.i32(), .AcceptEnergyNum = in.i32()};
}

FriendUpdateRecord FriendUpdateRecord::read(GBytesArray& in) {
    return {.counters = EnergyGiftCounters::read(in),
            .getFriendNumMax = in.i32(),
            .friendArr = in.list(in.i16(), FriendRecord::readFriend)};
}

// The first initialiser fills the base, so the whole push form is read before the enemies, which
// have their own 16-bit count.
FriendListRecord FriendListRecord::read(GBytesArray& in) {
    return {FriendUpdateRecord::read(in), in.list(in.i16(), FriendRecord::readFoe)};
}

FriendSearchRecord FriendSearchRecord::read(GBytesArray& in) {
    return {in.list<FriendRecord>(in.i32())};
}

EnergyAcceptedRecord EnergyAcceptedRecord::read(GBytesArray& in) {
    return {.ID = in.utf(), .counters = EnergyGiftCounters::read(in)};
}

}  // namespace talvero
