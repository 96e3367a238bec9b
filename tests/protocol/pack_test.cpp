/*
 * Decodes creatures, items, the full pack, the pushes that change it, and awards. petBytes() and
 * itemBytes() build the long records, leaving open only the parts whose effect is under test, so
 * the same bytes serve alone, inside the pack view and inside pushes. A kind, type or operation
 * byte decides which fields follow, and an unknown value is expected to bring none.
 */
#include "protocol/pack.h"

#include <gtest/gtest.h>

#include "protocol/award.h"
#include "support/wire.h"

namespace talvero {
namespace {

/// A creature with the id 7 whose main flag and display name are given.
std::string petBytes(const std::string& flagAndName) {
    // The byte ff is the signed team place, -1 for none. Experience is sent as text, and 03 010201
    // is a count followed by three one-byte skill numbers.
    std::string bytes = "00000007 0098bd91" + flagAndName +
                        "04 000004d2 0065 0005 ff 01 000c 0002'30' 0003'120'"
                        "00000001 00000002 00000003 00000004 0005 00000006 00000008 00000009"
                        "0001'a' 0001'b' 0001'c' 03 010201"
                        "0003'缘' 0001'd' 00000002";
    // Starts at 1 because the line filled in above is the first of the seven that a creature
    // carries.
    for (int line = 1; line < 7; ++line) bytes += "0000 0000 00000000";
    return bytes + "0001'e' 01";
}

/// An item with the id 9 of the given kind.
std::string itemBytes(const std::string& kind, const std::string& tail) {
    // ffff is a signed profession, -1. The tail goes last because its layout depends on the kind
    // given near the start.
    return "00000009" + kind + "02 01312d8a 0008'青·狐' 0003 05 0000000b 00c9 0001'd' ffff 01 01 00000032 01" + tail;
}

TEST(PackWire, Creature) {
    // The name is split at its dots: the first part becomes the title, the second the name, and
    // the third is dropped.
    const auto pet = decodeWhole<PetRecord>(petBytes("00 000b'青·狐·x'"));
    EXPECT_EQ(std::tie(pet.gameID, pet.code, pet.title, pet.name), std::tuple(7, 10010001, "青", "狐"));
    EXPECT_EQ(std::tie(pet.quality, pet.fightPower, pet.imageID, pet.career), std::tuple(4, 1234, 101, 5));
    EXPECT_EQ(std::tie(pet.isInTeam, pet.isInLock, pet.level), std::tuple(-1, true, 12));
    EXPECT_EQ(std::tie(pet.exp, pet.maxExp), std::tuple("30", "120"));
    EXPECT_EQ(std::tie(pet.life, pet.energy, pet.force, pet.intelligence), std::tuple(1, 2, 3, 4));
    EXPECT_EQ(std::tie(pet.potentialLV, pet.price, pet.equItemID, pet.equBookID), std::tuple(5, 6, 8, 9));
    EXPECT_EQ(std::tie(pet.initiaciveSkillDesp, pet.KillSkillDesp, pet.unactiveSkillDesp), std::tuple("a", "b", "c"));
    EXPECT_EQ(pet.skillOrder, (std::vector{1, 2, 1}));
    const ResonanceRecord& line = pet.ResonateAttDes[0];
    EXPECT_EQ(std::tie(line.name, line.desp, line.propertyType), std::tuple("缘", "d", 2));
    EXPECT_EQ(std::tie(pet.descrip, pet.canHanLing), std::tuple("e", true));

    // With the main flag set the name is the player's own and is kept whole, dot included, with an
    // empty title.
    const auto main = decodeWhole<PetRecord>(petBytes("01 0008'青·狐'"));
    EXPECT_EQ(std::tie(main.title, main.name), std::tuple("", "青·狐"));
    // Without a dot the whole text counts as the title and the name stays empty.
    const auto undotted = decodeWhole<PetRecord>(petBytes("00 0003'狐'"));
    EXPECT_EQ(std::tie(undotted.title, undotted.name), std::tuple("狐", ""));
}

TEST(PackWire, ItemsHaveATailByKind) {
    // An item of kind 01 keeps its dotted name whole. Its tail is two bytes, of which the first,
    // 5, is isUseModule.
    const auto prop = decodeWhole<ItemRecord>(itemBytes("01", "05 06"));
    EXPECT_EQ(std::tie(prop.gameID, prop.code, prop.title, prop.name), std::tuple(9, 20000138, "", "青·狐"));
    EXPECT_EQ(std::tie(prop.level, prop.quality, prop.counts, prop.imageID), std::tuple(3, 5, 11, 201));
    EXPECT_EQ(std::tie(prop.descrip, prop.profession, prop.isInLock), std::tuple("d", -1, true));
    EXPECT_EQ(std::tie(prop.price, prop.enableUse, prop.isUseModule), std::tuple(50, true, 5));

    // A book's tail opens with the wearer's name, which is split at the dot, followed by three
    // texts.
    const auto book = decodeWhole<ItemRecord>(itemBytes("03", "0008'赤·虎' 0001'4' 0001'9' 0001'f'"));
    EXPECT_EQ(std::tie(book.equiperTitle, book.equiperName), std::tuple("赤", "虎"));
    EXPECT_EQ(std::tie(book.exp, book.upExp, book.depict), std::tuple("4", "9", "f"));

    // A chip is the kind whose own name is split. Its tail names the creature it belongs to by
    // code, 0098bd91 = 10010001, then gives counts and prices.
    const auto chip = decodeWhole<ItemRecord>(itemBytes("04", "0098bd91 00000014 000003e8 0000000a 000001f4"));
    EXPECT_EQ(std::tie(chip.title, chip.name, chip.fromPet), std::tuple("青", "狐", 10010001));
    EXPECT_EQ(std::tie(chip.summonCounts, chip.summonNeedMoney, chip.potentialUpCounts, chip.potentialUpMoney),
              std::tuple(20, 1000, 10, 500));

    // Kind 09 has no tail of its own, so the item ends after the common fields.
    EXPECT_EQ(decodeWhole<ItemRecord>(itemBytes("09", "")).mainType, 9);
}

TEST(PackWire, AnyWearerTextMeansWorn) {
    ItemRecord item;
    // A lone dot has no text on either side and still means worn, so the split title and name
    // cannot decide this. The empty text comes last, on an item that was worn before, and has to
    // clear it.
    for (const std::string_view wearer : {"赤·虎", "云岚", "·", ""}) {
        item.setWearer(wearer);
        EXPECT_EQ(item.isWorn(), !wearer.empty()) << wearer;
    }
}

TEST(PackWire, TheFullViewSkipsEmptyPlaces) {
    // The counts are of places, not of entries: each is 2, yet one place on each side is a bare
    // zero id and is skipped. It sits first among the creatures and last among the items, so both
    // positions are covered.
    const auto view = decodeWhole<PackViewRecord>("00000002 00000000" + petBytes("01 0000") + "00000002" +
                                                  itemBytes("01", "0000") + "00000000");
    ASSERT_EQ(std::pair(view.pets.size(), view.items.size()), std::pair(1uL, 1uL));
    EXPECT_EQ(std::tie(view.pets[0].gameID, view.items[0].gameID), std::tuple(7, 9));
}

TEST(PackWire, Pushes) {
    // Operation 0 carries a whole item, 1 an id with its new count, and 2 an id alone.
    const auto added = decodeWhole<ItemPushRecord>("00" + itemBytes("01", "00 00"));
    EXPECT_EQ(std::tie(added.operation, added.item.gameID, added.item.code), std::tuple(0, 9, 20000138));
    const auto counted = decodeWhole<ItemPushRecord>("01 00000009 0000000c");
    EXPECT_EQ(std::tie(counted.operation, counted.item.gameID, counted.item.counts), std::tuple(1, 9, 12));
    EXPECT_EQ(decodeWhole<ItemPushRecord>("02 00000009").item.gameID, 9);
    EXPECT_EQ(decodeWhole<ItemPushRecord>("03").operation, 3) << "an unknown operation carries nothing";

    // For creatures operation 1 brings the whole record again, not just a count as it does for
    // items.
    const auto changed = decodeWhole<PetPushRecord>("01" + petBytes("00 0003'狐'"));
    EXPECT_EQ(std::tie(changed.operation, changed.pet.gameID, changed.pet.level), std::tuple(1, 7, 12));
    EXPECT_EQ(decodeWhole<PetPushRecord>("02 00000007").pet.gameID, 7);

    const auto raised = decodeWhole<BreakthroughRecord>("00000007 0003 000003e8");
    EXPECT_EQ(std::tie(raised.gameID, raised.potentialLV, raised.money), std::tuple(7, 3, 1000));
}

TEST(PackWire, Awards) {
    // The first byte picks the layout: 3 is an item with its details, 1 and 2 are a single amount,
    // gold or money, and 4 has nothing after it.
    const auto box = decodeWhole<SingleAwardRecord>("03 00000002 01f5 0003'丹' 04 0098e4a1 0001'd'");
    EXPECT_EQ(std::tie(box.counts, box.itemImgID, box.itemName, box.itemQuality, box.itemCode, box.itemDesp),
              std::tuple(2, 501, "丹", 4, 10020001, "d"));
    EXPECT_EQ(decodeWhole<SingleAwardRecord>("01 0000000a").gold, 10);
    EXPECT_EQ(decodeWhole<SingleAwardRecord>("02 0000000b").money, 11);
    EXPECT_EQ(decodeWhole<SingleAwardRecord>("04").type, 4);

    // Types take four bytes here. Type 4 sends no code, so that stays 0, and type 6 is only an
    // amount, 99. Type 7 has no data at all, and the entries after it show that the decoder goes
    // on at the right byte.
    const auto list = decodeWhole<AwardListRecord>(
        "00000004 00000001 01f5 0003'丹' 04 0098e4a1 00000002"
        "00000007"
        "00000004 0065 0003'狐' 05 00000001"
        "00000006 00000063");
    std::vector<std::tuple<int, int, std::string, int, int, int>> entries;
    // Copied into tuples so that the whole list, order and unset fields included, can be compared
    // in one step.
    for (const auto& e : list.AllData) entries.emplace_back(e.type, e.imageID, e.name, e.Quality, e.code, e.num);
    EXPECT_EQ(entries,
              (decltype(entries){
                  {1, 501, "丹", 4, 10020001, 2}, {7, 0, "", 0, 0, 0}, {4, 101, "狐", 5, 0, 1}, {6, 0, "", 0, 0, 99}}));
}

}  // namespace
}  // namespace talvero
