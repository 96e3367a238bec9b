#pragma once

#include <string>
#include <vector>

#include "protocol/bytes_array.h"

namespace talvero {

struct EnergyRecord {
    int cur_life = 0;
    int max_life = 0;
    /// Seconds until the next timed refill.
    int backTime = 0;

    static EnergyRecord read(GBytesArray& in);
};

struct PlayerBaseRecord : EnergyRecord {
    int expLevel = 0;
    int vipLevel = 0;
    std::string name;
    int career = 0;
    int sex = 0;
    int guideStep = 0;
    int gold = 0;
    /// Silver.
    int money = 0;
    // Experience travels as text because it outgrows 32 bits.
    double cur_exp = 0;
    double max_exp = 0;

    static PlayerBaseRecord read(GBytesArray& in);
};

struct GlobalDatas {
    // The silver cost of composing fragments of star class 1, 2 and 3.
    int fraCompMoneyNeed1 = 0;
    int fraCompMoneyNeed2 = 0;
    int fraCompMoneyNeed3 = 0;
    int towerObExp = 0;
    int towerObMoney = 0;
};

struct HomeBuildingRecord {
    int id = 0;
    int urlID = 0;
    int posx = 0;
    int posy = 0;

    static HomeBuildingRecord read(GBytesArray& in);
};

struct HomeRecord {
    PlayerBaseRecord player;
    /// A building's place in this list, not its id, decides what it opens.
    std::vector<HomeBuildingRecord> mapBtns;
    GlobalDatas globalDatas;

    static HomeRecord read(GBytesArray& in);
};

struct TalkPage {
    std::string desp;
    int imageID = 0;
    std::string npcName;

    static TalkPage read(GBytesArray& in);
};

struct TalkRecord {
    int NPC_ID = 0;
    int NPC_url = 0;
    std::vector<TalkPage> talk;

    static TalkRecord read(GBytesArray& in);
};

/// The ladder attempts that a new day brings.
struct DailyResetRecord {
    int maxFightCounts = 0;
    int curFightCounts = 0;

    static DailyResetRecord read(GBytesArray& in);
};

/// The feature that a level opens.
enum NewModelCode { FUN_NO = 0, FUN_PVP = 1, FUN_TOWER = 2, FUN_CLAN = 3 };

struct LevelUpRecord {
    std::string expLv;
    std::string energyBack;
    int abledTeamCounts = 0;
    int rewardGold = 0;
    int rewardMoney = 0;
    int newModelCode = FUN_NO;

    static LevelUpRecord read(GBytesArray& in);
};

}  // namespace talvero
