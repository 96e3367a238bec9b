#pragma once

#include <string>
#include <vector>

#include "protocol/battle.h"
#include "protocol/bytes_array.h"

namespace talvero {

/// One of the two bosses of an event.
struct BossState {
    std::string Bossname;
    int Bossrank = 0;
    int Picture = 0;
    int Curhp = 0;
    int MaxHp = 0;

    static BossState read(GBytesArray& in);
};

struct TowerBossRecord {
    int id = 0;
    /// Seconds left of the event.
    int TimeLeave = 0;
    /// The tickets that the confirmation names.
    int vigour = 0;
    /// Seconds left of the player's cool-down.
    int coldtimeLeave = 0;
    // The tickets that a challenge costs, and those held.
    int CostFight = 0;
    int havenum = 0;
    /// False once the bosses are killed.
    bool isCanFight = false;
    BossState boss1;
    /// The main boss, after which the event is named.
    BossState boss2;

    static TowerBossRecord read(GBytesArray& in);
};

struct TowerDamageRecord {
    std::string name;
    /// The player's id.
    std::string gameID;
    int lev = 0;
    // The damage of all attacks, and of the last one.
    int Allhp = 0;
    int Lasthp = 0;
    /// Seconds since the last attack.
    int lastTimeLeave = 0;
    /// Rank.
    int top = 0;

    static TowerDamageRecord read(GBytesArray& in);
};

struct BossEventReply {
    TowerBossRecord event;
    std::vector<TowerDamageRecord> ranking;

    static BossEventReply read(GBytesArray& in);
};

struct BossFightReply {
    BattleRecord battle;
    bool isNewBoss = false;

    static BossFightReply read(GBytesArray& in);
};

/// Bosses fought today, and the daily limits.
struct TowerBossCountsRecord {
    int Curbossnum = 0;
    int Maxbossnum = 0;
    int Cursuperbossnum = 0;
    int Maxsuperbossnum = 0;

    static TowerBossCountsRecord read(GBytesArray& in);
};

struct TowerBossListRecord {
    int id = 0;
    // The creature, its frame and the name of the player who found the boss.
    int Headimage = 0;
    int Quality = 0;
    std::string name;
    /// Seconds left of the event.
    int time = 0;
    std::string BossName1;
    int BossLev1 = 0;
    std::string BossName2;
    int BossLev2 = 0;
    /// True once killed.
    bool state = false;

    static TowerBossListRecord read(GBytesArray& in);
};

struct BossListReply {
    TowerBossCountsRecord counts;
    std::vector<TowerBossListRecord> rows;

    static BossListReply read(GBytesArray& in);
};

}  // namespace talvero
