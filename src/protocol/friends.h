#pragma once

#include <string>
#include <vector>

#include "protocol/bytes_array.h"

namespace talvero {

/// A friend, an enemy or a player found by a search.
struct FriendRecord {
    std::string ID;
    std::string name;
    int lev = 0;

    bool friendIsShow = false;
    /// 0 until the player has given this friend energy.
    int friendGiveflag = 0;
    /// 1 while this friend's energy waits to be accepted.
    int friendGetflag = 0;

    bool foeIsShow = false;
    int foeEnmityType = 0;

    bool hasSentEnergy() const { return friendGetflag == 1; }

    /// The search form, with which the other two begin.
    static FriendRecord read(GBytesArray& in);
    static FriendRecord readFriend(GBytesArray& in);
    static FriendRecord readFoe(GBytesArray& in);
};

struct EnergyGiftCounters {
    int GiveEnergyMax = 0;
    int GiveEnergyNum = 0;
    int AcceptEnergyMax = 0;
    int AcceptEnergyNum = 0;

    static EnergyGiftCounters read(GBytesArray& in);
};

/// The list push: everything but the enemies.
struct FriendUpdateRecord {
    EnergyGiftCounters counters;
    int getFriendNumMax = 0;
    std::vector<FriendRecord> friendArr;

    static FriendUpdateRecord read(GBytesArray& in);
};

struct FriendListRecord : FriendUpdateRecord {
    std::vector<FriendRecord> foeArr;

    static FriendListRecord read(GBytesArray& in);
};

struct FriendSearchRecord {
    std::vector<FriendRecord> findArr;

    static FriendSearchRecord read(GBytesArray& in);
};

struct EnergyAcceptedRecord {
    std::string ID;
    EnergyGiftCounters counters;

    static EnergyAcceptedRecord read(GBytesArray& in);
};

}  // namespace talvero
