/*
 * Decodes a whole fight from one body: both sides' slots, the actions, then the result.
 * BattleRecord::read calls the other readers in that order, and each must take exactly its own
 * bytes or what follows is misread. The targets of an action arrive as comma-joined texts, one for
 * each property, which hits() later joins by index.
 */
#include "protocol/battle.h"

#include "platform/numbers.h"

namespace talvero {
namespace {

/// Integers joined by commas. An item that is no number keeps its place, so the lists stay in step.
std::vector<int> parseNumbers(std::string_view text, int fallback = 0) {
    std::vector<std::string_view> items = split(text, ",");
    // An empty item at the end is dropped, so "3,5," gives 3 and 5, while "3,x,5" keeps three
    // entries.
    if (items.back().empty()) items.pop_back();
    std::vector<int> numbers;
    for (std::string_view item : items) numbers.push_back(parseNumber(item).value_or(fallback));
    return numbers;
}

/// The icon numbers end up in a path, so nothing but an integer gets through.
std::vector<StatusFlags> parseFlags(std::string_view text) {
    std::vector<StatusFlags> flags;
    for (std::string_view item : split(text, ",")) {
        std::vector<std::string_view> icons = split(item, ";");
        // Pads or cuts to two, so the indexing below stays in range: "7" gives 7 and 0, "7;8;9"
        // gives 7 and 8.
        icons.resize(2);
        flags.push_back({parseNumber(icons[0]).value_or(0), parseNumber(icons[1]).value_or(0)});
    }
    return flags;
}

template <class Entry>
Entry entryOrZero(const std::vector<Entry>& list, std::size_t index) {
    return index < list.size() ? list[index] : Entry{};
}

BattleSlot readSlot(GBytesArray& in) {
    const int id = in.i32();
    // An empty slot is its id alone, 4 bytes, so nothing more may be read for it.
    if (id == 0) return {};
    return {.id = id, .urlID = in.i16(), .curLife = in.i32(), .maxLife = in.i32()};
}

ItemIconRecord readDrop(GBytesArray& in) {
    ItemIconRecord drop;
    drop.code = in.i32();
    if (drop.code == 0) return drop;
    drop.name = in.utf();
    drop.imageID = in.i16();
    drop.quality = in.i8();
    drop.counts = in.i32();
    return drop;
}

}  // namespace

std::vector<BattleHit> BattleAction::hits() const {
    std::vector<BattleHit> hits;
    // The target list sets the count; surplus entries in the others are ignored. Targets 3,4 with
    // losses 120 and crits 0,1 give a plain hit of 120 on 3 and a critical one of 0 on 4.
    for (std::size_t i = 0; i < attackTargetPosNum.size(); ++i) {
        hits.push_back({.posNum = attackTargetPosNum[i],
                        .missLife = entryOrZero(attackTargetMissLife, i),
                        .isCrit = entryOrZero(attackIsCrit, i) > 0,
                        .flags = entryOrZero(attackTargetFlag, i)});
    }
    return hits;
}

BattleAction BattleAction::read(GBytesArray& in) {
    // Place 0 is a real one, so an unreadable target becomes -1.
    constexpr int kNoSlot = -1;
    return {.curCounts = in.i32(),
            .posNum = in.i8(),
            .fighterGroupType = in.i8(),
            .attackMagicID = in.i16(),
            .attackFarMagicID = in.i16(),
            .isattackMagicID = in.i16(),
            .attackTargetPosNum = parseNumbers(in.utf(), kNoSlot),
            .attackTargetMissLife = parseNumbers(in.utf()),
            .attackTargetFlag = parseFlags(in.utf()),
            .attackIsCrit = parseNumbers(in.utf()),
            .isSkillXP = in.i8()};
}

BattleTeamRow BattleTeamRow::read(GBytesArray& in) {
    return {.urlID = in.i16(), .quality = in.i8(), .obtainExp = in.i32(), .oldLevel = in.i16(), .curLevel = in.i16()};
}

BattleResult BattleResult::read(GBytesArray& in) {
    BattleResult result;
    result.isSuccess = in.boolean();
    if (result.isSuccess) {
        result.player = PlayerBaseRecord::read(in);
        result.starLevel = in.i8();
    }
    result.team = in.list<BattleTeamRow>(in.i8());
    // A defeat sends its team too but nothing after it, so reading stops here.
    if (!result.isSuccess) return result;

    result.drops = in.list(in.i8(), readDrop);
    // Empty drops count towards the list's length, so they can go only after all are read.
    std::erase_if(result.drops, [](const ItemIconRecord& drop) { return drop.code == 0; });
    result.dropMoney = in.i32();
    result.dropExp = in.i32();
    return result;
}

BattleRecord BattleRecord::read(GBytesArray& in) {
    BattleRecord record;
    for (BattleSlot& slot : record.own) slot = readSlot(in);
    for (BattleSlot& slot : record.other) {
        slot = readSlot(in);
        // Read here and not in readSlot, because own slots have no such byte.
        if (slot.id != 0) slot.monsterType = in.i8();
    }
    record.actions = in.list<BattleAction>(in.i32());
    record.result = BattleResult::read(in);
    return record;
}

}  // namespace talvero
