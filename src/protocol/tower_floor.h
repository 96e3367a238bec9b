#pragma once

#include <array>
#include <optional>
#include <string>

#include "protocol/battle.h"
#include "protocol/bytes_array.h"

namespace talvero {

constexpr int kTowerRooms = 3;
constexpr int kPointsPerRoom = 3;

/// What a point of a floor holds. A kind plus ten is the same point done.
enum TowerPointKind {
    TYPE_NONE = 0,
    TYPE_FIGHT = 1,
    TYPE_BOX = 2,
    /// A boss whose event is running.
    TYPE_BOSS = 3,
    TYPE_FIGHT_OK = 11,
    TYPE_BOX_OK = 12,
    TYPE_BOSS_OK = 13,
};

constexpr bool isBossKind(int kind) {
    return kind == TYPE_BOSS || kind == TYPE_BOSS_OK;
}

/// The part of a point that taking it rewrites.
struct TowerPoint {
    /// For a live boss, the id of its event.
    int gameID = 0;
    std::string name;
    /// A `TowerPointKind`.
    int monsterType = TYPE_NONE;
    int urlID = 0;
    /// Stars.
    int process = 0;

    static TowerPoint read(GBytesArray& in);
};

struct TowerSlotRecord : TowerPoint {
    int posx = 0;
    int posy = 0;

    static TowerSlotRecord read(GBytesArray& in);
};

struct TowerRoom {
    int mapID = 0;
    std::array<TowerSlotRecord, kPointsPerRoom> mapBtns;

    static TowerRoom read(GBytesArray& in);
};

struct TowerProgress {
    int curLayer = 0;
    /// The next point to take, counted over the floor from 1.
    int curNPCPos = 0;
    bool completeCurLayer = false;

    static TowerProgress read(GBytesArray& in);
};

/// Bonuses in percent: strength, intelligence, stamina.
struct TowerBuffs {
    int gestbuff = 0;
    int mpbuff = 0;
    int phybuff = 0;

    static TowerBuffs read(GBytesArray& in);
};

struct TowerLayerRecord {
    TowerProgress progress;
    TowerBuffs buffs;
    std::array<TowerRoom, kTowerRooms> rooms;

    static TowerLayerRecord read(GBytesArray& in);
};

struct TowerBoxResult {
    TowerProgress progress;
    std::string prompt;
    TowerBuffs buffs;
    TowerPoint point;

    static TowerBoxResult read(GBytesArray& in);
};

struct TowerBattleResult {
    BattleRecord battle;
    TowerProgress progress;
    TowerPoint point;

    static TowerBattleResult read(GBytesArray& in);
};

/// What taking a point led to: a box, a battle, or neither.
struct TowerFightReply {
    /// A `TowerPointKind`.
    int kind = TYPE_NONE;
    std::optional<TowerBoxResult> box;
    std::optional<TowerBattleResult> fight;

    static TowerFightReply read(GBytesArray& in);
};

}  // namespace talvero
