#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "protocol/item_icon_record.h"
#include "protocol/player.h"

namespace talvero {

/// Places on one side of a fight: 0 to 2 are the front row, 3 to 5 the back row.
constexpr int kBattleSlots = 6;
/// The effect number of a phase that shows nothing.
constexpr int kNoEffect = -1;

struct BattleSlot {
    /// 0 for an empty slot.
    int id = 0;
    int urlID = 0;
    int curLife = 0;
    int maxLife = 0;
    /// The size class; only enemies carry one.
    int monsterType = 0;
};

/// The picture numbers of the two status icons that a figure wears; 0 is none.
struct StatusFlags {
    int first = 0;
    int second = 0;

    bool operator==(const StatusFlags&) const = default;
};

/// What an action does to one of its targets.
struct BattleHit {
    int posNum = -1;
    /// Life lost: 0 is a miss, and less than 0 shows nothing.
    int missLife = 0;
    bool isCrit = false;
    StatusFlags flags;

    bool operator==(const BattleHit&) const = default;
};

struct BattleAction {
    /// The round.
    int curCounts = 0;
    int posNum = -1;
    int fighterGroupType = 0;
    int attackMagicID = kNoEffect;
    /// The projectile; an action without one is a melee run.
    int attackFarMagicID = kNoEffect;
    int isattackMagicID = kNoEffect;
    std::vector<int> attackTargetPosNum;
    std::vector<int> attackTargetMissLife;
    std::vector<StatusFlags> attackTargetFlag;
    std::vector<int> attackIsCrit;
    /// Not 0: an ultimate skill, played with a prelude.
    int isSkillXP = 0;

    /// The four lists side by side, one entry a target. What a short list lacks counts as 0.
    std::vector<BattleHit> hits() const;

    static BattleAction read(GBytesArray& in);
};

/// What a fight brought one creature of the line-up.
struct BattleTeamRow {
    int urlID = 0;
    int quality = 0;
    int obtainExp = 0;
    int oldLevel = 0;
    int curLevel = 0;

    static BattleTeamRow read(GBytesArray& in);
};

struct BattleResult {
    bool isSuccess = false;
    std::vector<BattleTeamRow> team;

    // A defeat brings none of the following.
    std::optional<PlayerBaseRecord> player;
    int starLevel = 0;
    std::vector<ItemIconRecord> drops;
    int dropMoney = 0;
    int dropExp = 0;

    static BattleResult read(GBytesArray& in);
};

/// One fight as the server computed it, whatever started it.
struct BattleRecord {
    std::array<BattleSlot, kBattleSlots> own;
    std::array<BattleSlot, kBattleSlots> other;
    std::vector<BattleAction> actions;
    BattleResult result;

    static BattleRecord read(GBytesArray& in);
};

}  // namespace talvero
