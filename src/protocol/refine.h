#pragma once

#include <string>

#include "protocol/bytes_array.h"

namespace talvero {

/// Travels as one byte with every creature devour.
enum class DevourPill { None = 0, Junior = 1, Advanced = 2 };

/// What a devour would bring, or has brought. Each kind of reply fills the fields of its own reader.
struct DevourPreviewRecord {
    int lev = 0;
    /// The experience that the devour would add. Experience travels as text because it outgrows 32 bits.
    std::string upExp;
    /// The silver that it would cost.
    int qian = 0;
    std::string exp;
    std::string maxExp;
    int potentialLV = 0;
    /// An item's effect.
    std::string depict;
    /// An item's description.
    std::string depict1;
};

struct PetDevourPreview : DevourPreviewRecord {
    static PetDevourPreview read(GBytesArray& in);
};

struct PetDevourResult : DevourPreviewRecord {
    int silverLeft = 0;

    static PetDevourResult read(GBytesArray& in);
};

struct ItemDevourPreview : DevourPreviewRecord {
    static ItemDevourPreview read(GBytesArray& in);
};

struct ItemDevourResult : DevourPreviewRecord {
    int silverLeft = 0;

    static ItemDevourResult read(GBytesArray& in);
};

/// The cultivated bonus on energy, force and intelligence.
struct KeptBonus {
    int tiLi1 = 0;
    int wuLi1 = 0;
    int zhiLi1 = 0;

    static KeptBonus read(GBytesArray& in);
};

/// The last roll, which may lower an attribute. It is all that the answer to dropping a roll holds.
struct PendingRoll {
    int tiLi2 = 0;
    int wuLi2 = 0;
    int zhiLi2 = 0;
    /// The roll waits to be kept or dropped.
    bool isPeiyang = false;

    static PendingRoll read(GBytesArray& in);
};

struct CultivationRecord : KeptBonus, PendingRoll {
    /// Pills that one cultivation uses.
    int useNum = 0;
    /// Pills that the player holds.
    int curNum = 0;
    /// The price in silver.
    int money = 0;
    /// The price in gold.
    int yuanBao = 0;
    // The caps of the three bonuses.
    int tiLi3 = 0;
    int wuLi3 = 0;
    int zhiLi3 = 0;

    static CultivationRecord read(GBytesArray& in);
};

struct CultivationRollRecord {
    int curNum = 0;
    PendingRoll roll;
    /// What is left of the currency that paid for the roll.
    int balance = 0;

    static CultivationRollRecord read(GBytesArray& in);
};

struct CultivationSaveRecord {
    KeptBonus kept;
    PendingRoll roll;

    static CultivationSaveRecord read(GBytesArray& in);
};

}  // namespace talvero
