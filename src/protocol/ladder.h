#pragma once

#include <string>
#include <vector>

#include "protocol/battle.h"
#include "protocol/bytes_array.h"

namespace talvero {

/// What the ladder tells of any player.
struct LadderStanding {
    // The creature shown for the player, and its frame.
    int iconID = 0;
    int quality = 0;
    int sortRank = 0;
    std::string name;
    int expLV = 0;
    int fightPower = 0;
    /// The points that this rank earns every ten minutes.
    int everyIntegrate = 0;

    static LadderStanding read(GBytesArray& in);
};

struct LadderRowRecord : LadderStanding {
    std::string playerID;

    static LadderRowRecord read(GBytesArray& in);
};

struct LadderAttempts {
    int maxFightCounts = 0;
    int curFightCounts = 0;

    static LadderAttempts read(GBytesArray& in);
};

struct LadderSelfRecord : LadderStanding, LadderAttempts {
    /// The points held.
    int curIntegrate = 0;

    static LadderSelfRecord read(GBytesArray& in);
};

struct LadderRecord {
    /// Players whose line-up can be viewed.
    std::vector<LadderRowRecord> teams;
    /// Players who can be counter-attacked.
    std::vector<LadderRowRecord> attacks;
    /// Players who can be challenged.
    std::vector<LadderRowRecord> toFights;
    /// Players listed under the own row.
    std::vector<LadderRowRecord> belows;
    LadderSelfRecord selfInfo;

    static LadderRecord read(GBytesArray& in);
};

struct LadderFightReply {
    BattleRecord battle;
    int curFightCounts = 0;

    static LadderFightReply read(GBytesArray& in);
};

struct LadderRewardRecord {
    int exchangeID = 0;
    int imageID = 0;
    /// The reward's name.
    std::string towerName;
    /// Its price in points.
    int consumeIntegrate = 0;
    std::string desp;

    static LadderRewardRecord read(GBytesArray& in);
};

struct LadderRewardList {
    std::vector<LadderRewardRecord> rewards;

    static LadderRewardList read(GBytesArray& in);
};

struct LadderExchangeResultRecord {
    int code = 0;
    std::string name;
    int quality = 0;
    /// How many the player owns now.
    int counts = 0;
    int imageID = 0;
    std::string desp;
    /// The points left.
    int curIntegrate = 0;
    int obtainCounts = 0;

    static LadderExchangeResultRecord read(GBytesArray& in);
};

/// The item that gives more attempts.
struct AttemptsItemRecord {
    int code = 0;
    std::string itemName;
    int quality = 0;
    int imageID = 0;
    int itemCounts = 0;
    std::string itemDesp;

    static AttemptsItemRecord read(GBytesArray& in);
};

}  // namespace talvero
