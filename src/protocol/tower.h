#pragma once

#include <string>
#include <vector>

#include "protocol/bytes_array.h"
#include "protocol/item_icon_record.h"

namespace talvero {

// ---- The hub ----

struct TowerInfoRecord {
    // Today's attempts.
    int Curnum = 0;
    int MaxNum = 0;
    // The best floor reached, and the point on it.
    int BestLayer = 0;
    int BestNpc = 0;
    int Allstar = 0;
    /// The floor up to which auto-fight may run.
    int autoCeng = 0;

    static TowerInfoRecord read(GBytesArray& in);
};

struct StoneCounts {
    /// Blue.
    int lan = 0;
    /// Purple.
    int zi = 0;

    static StoneCounts read(GBytesArray& in);
};

struct StoneExchangeRecord {
    int id = 0;
    int code = 0;
    std::string Name;
    int Quality = 0;
    int icon = 0;
    /// The short description, for the row.
    std::string XiaoDescrip;
    std::string Descrip;
    int ValueId = 0;
    /// The price of one.
    int Num = 0;
    /// The picture of the stone that the price is paid in.
    int Pic = 0;

    static StoneExchangeRecord read(GBytesArray& in);
};

struct StoneExchangeList {
    std::vector<StoneExchangeRecord> rows;
    StoneCounts stones;

    static StoneExchangeList read(GBytesArray& in);
};

struct TowerViewReply {
    TowerInfoRecord info;
    StoneExchangeList exchange;

    static TowerViewReply read(GBytesArray& in);
};

struct AutoFightResultRecord {
    std::string titleDesp;
    std::vector<std::string> obtains;
    std::vector<ItemIconRecord> obtainItems;
    StoneCounts stones;

    static AutoFightResultRecord read(GBytesArray& in);
};

// ---- The ranking ----

struct TowerRankRecord {
    std::string id;
    std::string name;
    int lev = 0;
    /// Rank.
    int top = 0;
    // The floor reached, and the point on it.
    int ceng = 0;
    int NpcCeng = 0;
    /// Rating.
    int ping = 0;

    static TowerRankRecord read(GBytesArray& in);
};

struct TowerRankReply {
    std::vector<TowerRankRecord> TopInfo;
    /// The player's own standing, worded by the server.
    std::string TopMyStr;

    static TowerRankReply read(GBytesArray& in);
};

}  // namespace talvero
