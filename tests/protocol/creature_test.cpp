/*
 * Decodes messages about single creatures, the places of a team and an opponent's line-up. What
 * they share is conditional data: a zero id stands for an empty slot or an item not worn, and the
 * fields that would describe it are then not sent. The line-up test composes its bytes with
 * creature(), adding the item data after each one.
 */
#include "protocol/creature.h"

#include <gtest/gtest.h>

#include "protocol/opponent_line_up.h"
#include "support/wire.h"

namespace talvero {
namespace {

TEST(CreatureWire, WearAndLock) {
    const auto wear = decodeWhole<WearRecord>("00000065 0008'赤·狐'");
    EXPECT_EQ(std::tie(wear.itemID, wear.wearer), std::tuple(101, "赤·狐"));
    const auto lock = decodeWhole<PetLockRecord>("00000007 01");
    EXPECT_EQ(std::tie(lock.gameID, lock.isInLock), std::tuple(7, 1));
}

TEST(CreatureWire, OnlyAFilledSlotCarriesItsIndex) {
    // The six slots are 7 at index 0, two empty ones, 9 at index 3 and two more empty ones. An
    // empty slot sends no index byte and gives no entry, hence two places.
    const auto change = decodeWhole<TeamChangeRecord>("00000007 00 00000000 00000000 00000009 03 00000000 00000000");
    ASSERT_EQ(change.places.size(), 2u);
    EXPECT_EQ(std::tie(change.places[1].gameID, change.places[1].isInTeam), std::tuple(9, 3));

    // A counted list instead of fixed slots. The index is a signed byte, so ff is -1.
    const auto update = decodeWhole<TeamUpdateRecord>("02 00000007 ff 00000009 05");
    ASSERT_EQ(update.places.size(), 2u);
    EXPECT_EQ(std::tie(update.places[0].gameID, update.places[0].isInTeam), std::tuple(7, -1));
}

/// A creature without skills or resonances; `worn` is the ids of its antique and its book.
std::string creature(const std::string& id, const std::string& fightPower, const std::string& worn) {
    std::string bytes = id + "0098bd91 00 0008'赤·狐' 04" + fightPower + "0065 0001 00 00 0005 0001'0' 0002'50'" +
                        "00000001 00000002 00000003 00000004 0001 00000064" + worn + "0000 0000 0000 00";
    // Seven resonance lines are sent even when there are none to show, each as two empty texts and
    // a zero.
    for (int line = 0; line < 7; ++line) bytes += "0000 0000 00000000";
    return bytes + "0000 00";
}

TEST(CreatureWire, AnOpponentsItemsFollowOnlyWhereTheyAreWorn) {
    // The first creature wears both items, so two pairs of quality and picture follow: 3 with 201
    // and 5 with 301. The second has no antique, so its only pair belongs to the book. The third
    // wears nothing, and nothing follows it.
    const auto lineUp = decodeWhole<OpponentLineUpRecord>(
        creature("00000001", "00000064", "0000000a 0000000b") + "03 00c9 05 012d" + "00000000" +
        creature("00000002", "000000c8", "00000000 0000000c") + "02 012e" + "00000000 00000000" +
        creature("00000003", "00000001", "00000000 00000000"));
    const auto& teams = lineUp.teams;
    EXPECT_EQ(std::tie(teams[0].equItemQuality, teams[0].equItemImageID), std::tuple(3, 201));
    EXPECT_EQ(std::tie(teams[0].equBookQuality, teams[0].equBookImageID), std::tuple(5, 301));
    EXPECT_EQ(std::tie(teams[1].gameID, teams[2].gameID, teams[5].gameID), std::tuple(0, 2, 3));
    EXPECT_EQ(std::tie(teams[2].equItemImageID, teams[2].equBookImageID), std::tuple(0, 302));
    // The total is not in the message; it is added up from the creatures: 100 + 200 + 1.
    EXPECT_EQ(lineUp.teamsFightPower, 301);
}

}  // namespace
}  // namespace talvero
