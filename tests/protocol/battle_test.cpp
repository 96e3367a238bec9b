/*
 * Decodes whole battles, single results and single actions from written-out bytes. A battle lists
 * the slots of both sides, then the actions, then the result, and much of it is conditional: empty
 * slots, defeats and empty drops leave out the fields that would follow. Reading one field too
 * many or too few shifts everything after it, which is what these tests catch. hits() then joins
 * an action's four text lists into one entry per target.
 */
#include "protocol/battle.h"

#include <gtest/gtest.h>

#include "support/wire.h"

namespace talvero {
namespace {

TEST(BattleWire, AVictory) {
    // Each side has six slots, and an empty one is just a zero id of four bytes. Slots of the
    // other side end with a monster type byte, which those of the own side lack.
    const auto battle = decodeWhole<BattleRecord>(
        "00000000 00000007 0065 00000050 00000064 00000000 00000000 00000000 00000000"
        "00000000 00000000 00000000 00000009 0066 0000012c 00000190 03 00000000 00000000"
        "00000001 00000015 01 01 0002 ffff 0004 0003'1,3' 0005'120,0' 0008'0;0,12;0' 0003'1,0' 01"
        "01 0012 00000003 0003'岚' 02 01 08 00000064 000003e8 000a'5000000000' 0001'9' 00000005 00000064 0000012c"
        "03 01 0065 04 000000c8 0005 0006"
        "03 00000005 0003'枪' 0011 02 00000001 00000000 00000007 0003'书' 0012 03 00000004"
        "000001f4 00000028");

    // Empty slots keep their place, so the creature with id 7 is at index 1.
    EXPECT_EQ(battle.own[0].id, 0);
    const BattleSlot& own = battle.own[1];
    EXPECT_EQ(std::tie(own.id, own.urlID, own.curLife, own.maxLife, own.monsterType), std::tuple(7, 101, 80, 100, 0));
    const BattleSlot& foe = battle.other[3];
    EXPECT_EQ(std::tie(foe.id, foe.urlID, foe.curLife, foe.maxLife, foe.monsterType), std::tuple(9, 102, 300, 400, 3));

    ASSERT_EQ(battle.actions.size(), 1u);
    const BattleAction& action = battle.actions[0];
    EXPECT_EQ(std::tie(action.curCounts, action.posNum, action.fighterGroupType, action.isSkillXP),
              std::tuple(21, 1, 1, 1));
    EXPECT_EQ(std::tie(action.attackMagicID, action.attackFarMagicID, action.isattackMagicID), std::tuple(2, -1, 4));
    // Commas separate the targets and a semicolon the two halves of a pair: 0;0,12;0 gives {0, 0}
    // to target 1 and {12, 0} to target 3.
    EXPECT_EQ(action.hits(), (std::vector<BattleHit>{{1, 120, true, {0, 0}}, {3, 0, false, {12, 0}}}));

    const BattleResult& result = battle.result;
    ASSERT_TRUE(result.isSuccess && result.player);
    // Sent as text, since 5,000,000,000 does not fit in 32 bits.
    EXPECT_EQ(result.player->cur_exp, 5e9);
    EXPECT_EQ(std::tie(result.starLevel, result.dropMoney, result.dropExp), std::tuple(3, 500, 40));
    ASSERT_EQ(result.team.size(), 1u);
    const BattleTeamRow& row = result.team[0];
    EXPECT_EQ(std::tie(row.urlID, row.quality, row.obtainExp, row.oldLevel, row.curLevel),
              std::tuple(101, 4, 200, 5, 6));
    ASSERT_EQ(result.drops.size(), 2u) << "the entry with id 0 is left out";
    // This was the third entry sent; leaving out the one with id 0 moves it to index 1.
    const ItemIconRecord& drop = result.drops[1];
    EXPECT_EQ(std::tie(drop.code, drop.name, drop.imageID, drop.quality, drop.counts), std::tuple(7, "书", 18, 3, 4));
}

TEST(BattleWire, ADefeatCarriesOnlyTheTeam) {
    // After the failure byte come only the team count and its rows, with no player, stars or
    // drops.
    const auto result = decodeWhole<BattleResult>("00 01 0065 04 00000000 0005 0005");
    EXPECT_FALSE(result.isSuccess || result.player);
    EXPECT_EQ(result.starLevel, 0);
    EXPECT_EQ(result.team.size(), 1u);
}

TEST(BattleWire, RaggedTargetListsStayInStep) {
    // The target list sets the number of hits. A missing or unreadable value becomes 0, a surplus
    // one is dropped, and an empty target before a comma becomes -1. In the third case the 9 has
    // no target, and ,4 gives the targets -1 and 4. In the fourth, 99999999999 is too large and
    // also becomes 0.
    const struct {
        std::string lists;
        std::vector<BattleHit> hits;
    } cases[] = {
        {"0000 0000 0000 0000", {}},
        {"0004'0,2,' 0001'5' 0000 0000", {{0, 5, false, {}}, {2, 0, false, {}}}},
        {"0002',4' 0005'7,8,9' 0004'1,;2' 0002',1'", {{-1, 7, false, {1, 0}}, {4, 8, true, {0, 2}}}},
        {"0001'0' 000b'99999999999' 0009'../../x;3' 0002'-1'", {{0, 0, false, {0, 3}}}},
    };
    for (const auto& [lists, hits] : cases) {
        EXPECT_EQ(decodeWhole<BattleAction>("00000001 00 01 ffff ffff ffff " + lists + " 00").hits(), hits) << lists;
    }
}

}  // namespace
}  // namespace talvero
