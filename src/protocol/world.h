#pragma once

#include <string>
#include <vector>

#include "protocol/battle.h"
#include "protocol/item_icon_record.h"

namespace talvero {

enum MapType { TYPE_DUNGEON = 1, TYPE_ACTIVE = 2 };
/// A stage button's look: the first picture, the second picture, or hidden on a chapter map.
enum OpenState { OPEN0 = 1, OPEN1 = 2, OPEN2 = 3 };
enum ActiveState { kActivityRunning = 0, kActivityComing = 1, kActivityEnded = 2 };
/// The three-star reward; any other value says that it has been claimed.
enum CompleteFlag { kRewardNotEarned = 0, kRewardReady = 1 };
/// The `openFlag` of a room that cannot be entered yet.
constexpr int kRoomClosed = 1;

struct StageButtonRecord {
    /// 0 for an empty entry, which has no other field.
    int id = 0;
    int mapType = TYPE_DUNGEON;
    std::string name;
    int expLevel = 0;
    int urlID = 0;
    int posx = 0;
    int posy = 0;
    /// Stars earned.
    int process = 0;
    int openState = 0;
    int activeState = kActivityRunning;
    /// Seconds until the activity opens or closes.
    int remainTime = 0;
    int completeFlag = kRewardNotEarned;
    int compRewardUrlID = 0;
    std::string compRewardDesp;
    /// Not on the wire: raised by a fight's progress, lowered once the player has been told.
    bool isFirstComplete = false;
    bool isAllComplete = false;
};

/// A chapter, or a map of timed activities.
struct StageMapRecord {
    int id = 0;
    int urlID = 0;
    std::string name;
    int mapType = TYPE_DUNGEON;
    std::vector<StageButtonRecord> mapBtns;
};

/// All the maps of one type. An unknown type has none.
struct MapListRecord {
    int mapType = 0;
    std::vector<StageMapRecord> maps;

    static MapListRecord read(GBytesArray& in);
};

struct StageNpcRecord {
    int id = 0;
    std::string name;
    int monsterType = 0;
    int urlID = 0;
    /// Stars earned.
    int process = 0;
    int posx = 0;
    int posy = 0;
    int curFightCounts = 0;
    int maxFightCounts = 0;
    bool isShow = false;
    bool isComplete = false;
    std::string talkDesp;
    std::vector<ItemIconRecord> reward;
    int money = 0;
    int experience = 0;
    int consumeLife = 0;

    static StageNpcRecord read(GBytesArray& in);
};

struct RoomRecord {
    int id = 0;
    int mapID = 0;
    int frontMapID = 0;
    int openFlag = 0;
    std::vector<StageNpcRecord> mapBtns;

    static RoomRecord read(GBytesArray& in);
};

struct StageRoomRecord {
    /// The id of the stage button that was entered.
    int chapterID = 0;
    std::vector<RoomRecord> rooms;

    static StageRoomRecord read(GBytesArray& in);
};

struct RoomOpenRecord {
    int id = 0;
    int openFlag = 0;

    static RoomOpenRecord read(GBytesArray& in);
};

/// What a stage fight changed in the rooms and on the world map.
struct StageProgressRecord {
    struct FoughtNpc {
        int id = 0;
        int curFightCounts = 0;
        int process = 0;
        bool isComplete = false;
    };
    struct Stage {
        int id = 0;
        int process = 0;
        int completeFlag = 0;
        bool isFirstComplete = false;
        int openState = 0;
        bool isAllComplete = false;
    };
    struct NextNpc {
        int id = 0;
        bool isShow = false;
    };
    struct NextStage {
        int id = 0;
        int openState = 0;
    };

    FoughtNpc npc;
    Stage stage;
    NextNpc nextNpc;
    RoomOpenRecord nextRoom;
    NextStage nextStage;

    static StageProgressRecord read(GBytesArray& in);
};

struct StageFightRecord {
    BattleRecord battle;
    StageProgressRecord progress;

    static StageFightRecord read(GBytesArray& in);
};

}  // namespace talvero
