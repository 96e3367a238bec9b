#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/item_icon_record.h"

namespace talvero {

struct ResonanceRecord {
    /// Empty: the creature has no such line.
    std::string name;
    std::string desp;
    /// Above 0 while the resonance is active.
    int propertyType = 0;

    static ResonanceRecord read(GBytesArray& in);
};

/// A creature.
struct PetRecord {
    static constexpr int kNotInTeam = -1;

    /// 0 for a creature that the player does not own.
    int gameID = 0;
    int code = 0;
    bool isMainPet = false;
    /// Empty for the main creature, whose whole display name is its `name`.
    std::string title;
    std::string name;
    int quality = 0;
    int fightPower = 0;
    int imageID = 0;
    int career = 0;
    /// The line-up slot.
    int isInTeam = kNotInTeam;
    bool isInLock = false;
    int level = 0;
    std::string exp;
    std::string maxExp;
    int life = 0;
    int energy = 0;
    int force = 0;
    int intelligence = 0;
    int potentialLV = 0;
    int price = 0;
    // The `gameID`s of the antique and the book that it wears, or 0.
    int equItemID = 0;
    int equBookID = 0;
    // The innate skill, the antique's ultimate skill and the book's passive skill.
    std::string initiaciveSkillDesp;
    std::string KillSkillDesp;
    std::string unactiveSkillDesp;
    std::vector<int> skillOrder;
    std::array<ResonanceRecord, 7> ResonateAttDes;
    std::string descrip;
    /// May be the creature of a resonance summon.
    bool canHanLing = false;

    bool getIsInTeam() const { return isInTeam != kNotInTeam; }

    /// The id, then the body.
    static PetRecord read(GBytesArray& in);
    /// The body alone, for a caller that has read the id.
    static PetRecord getPetData(GBytesArray& in, int gameID);
};

/// A stack of one prop, antique, book or fragment.
struct ItemRecord {
    static constexpr int kNoProfession = -1;

    int gameID = 0;
    int mainType = 0;
    int stuffType = 0;
    int code = 0;
    /// Only fragments have one: their creature's.
    std::string title;
    std::string name;
    int level = 0;
    int quality = 0;
    int counts = 0;
    int imageID = 0;
    std::string descrip;
    /// The careers that may wear it.
    int profession = kNoProfession;
    int muchUse = 0;
    bool isInLock = false;
    int price = 0;
    bool enableUse = false;

    // Fragments
    /// The code of the creature that they summon or break through.
    int fromPet = 0;
    int summonCounts = 0;
    int summonNeedMoney = 0;
    int potentialUpCounts = 0;
    int potentialUpMoney = 0;

    // Antiques and books
    std::string equiperTitle;
    std::string equiperName;
    std::string exp;
    std::string upExp;
    std::string depict;

    // Props
    /// The feature that using it opens; 0 for the batch-use dialog.
    int isUseModule = 0;
    int isUseLabel = 0;

    /// The main creature has no dot in its name, so either half counts.
    bool isWorn() const { return !equiperTitle.empty() || !equiperName.empty(); }
    /// Takes the wearer's display name; an empty one takes the item off.
    void setWearer(std::string_view displayName);

    /// The id, then the body.
    static ItemRecord read(GBytesArray& in);
};

/// Everything the player owns.
struct PackViewRecord {
    std::vector<PetRecord> pets;
    std::vector<ItemRecord> items;

    static PackViewRecord read(GBytesArray& in);
};

enum ItemSend { ITEM_SEND_ADD = 0, ITEM_SEND_UPDATE = 1, ITEM_SEND_DEL = 2 };
enum PetSend { PET_SEND_ADD = 0, PET_SEND_UPDATE = 1, PET_SEND_DEL = 2 };

/// An addition brings the whole item, an update its id and count, a removal its id.
struct ItemPushRecord {
    int operation = 0;
    ItemRecord item;

    static ItemPushRecord read(GBytesArray& in);
};

/// A removal brings only the creature's id.
struct PetPushRecord {
    int operation = 0;
    PetRecord pet;

    static PetPushRecord read(GBytesArray& in);
};

struct WearerRecord {
    int gameID = 0;
    std::string wearer;

    static WearerRecord read(GBytesArray& in);
};

struct ItemLockRecord {
    int gameID = 0;
    bool isInLock = false;

    static ItemLockRecord read(GBytesArray& in);
};

struct PetExpRecord {
    struct Entry {
        int gameID = 0;
        std::string exp;
        std::string maxExp;
        int level = 0;

        static Entry read(GBytesArray& in);
    };
    std::vector<Entry> entries;

    static PetExpRecord read(GBytesArray& in);
};

struct BreakthroughRecord {
    int gameID = 0;
    int potentialLV = 0;
    int money = 0;

    static BreakthroughRecord read(GBytesArray& in);
};

/// So many fragments of one code, as part of the six that are composed.
struct FragmentGroup {
    int code = 0;
    int counts = 0;
};

struct FragmentComposeResultRecord : ItemIconRecord {
    static FragmentComposeResultRecord read(GBytesArray& in) { return {readCodeFirst(in)}; }
};

}  // namespace talvero
