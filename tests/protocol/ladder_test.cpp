/*
 * Decodes the ladder's overview, the reply to a fight, and the rewards and items bought with
 * points. The overview is four lists in a fixed order followed by the player's own row, and a
 * fight reply is a whole battle with one more byte behind it. In both, the last values come out
 * right only if everything before them was read at its exact length.
 */
#include "protocol/ladder.h"

#include <gtest/gtest.h>

#include "support/battle_wire.h"
#include "support/wire.h"

namespace talvero {
namespace {

TEST(LadderWire, FourListsAndTheOwnRow) {
    // Each list opens with a one-byte count, so the lone 00 is the empty attacks list. The own row
    // has no count and no player id, and ends with three more numbers: 000004d2 = 1234 points, 10
    // attempts at most and 3 current.
    const auto ladder = decodeWhole<LadderRecord>(
        "01 0001'a' 0065 05 00000001 0003'甲' 001e 00002710 00000064"
        "00"
        "01 0001'b' 0066 04 00000007 0003'乙' 001d 00002328 0000005a"
        "01 0001'c' 0067 03 00000009 0003'丙' 001c 00001f40 00000050"
        "0068 02 00000008 0003'我' 001b 00001b58 00000055 000004d2 0a 03");
    // Only the second list is empty, so a decoder that mixed up the order of the lists would put
    // the gap elsewhere.
    ASSERT_EQ(std::tuple(ladder.teams.size(), ladder.attacks.size(), ladder.toFights.size(), ladder.belows.size()),
              std::tuple(1u, 0u, 1u, 1u));
    const LadderRowRecord& top = ladder.teams[0];
    EXPECT_EQ(std::tie(top.playerID, top.iconID, top.quality, top.sortRank), std::tuple("a", 101, 5, 1));
    EXPECT_EQ(std::tie(top.name, top.expLV, top.fightPower, top.everyIntegrate), std::tuple("甲", 30, 10000, 100));
    EXPECT_EQ(std::tie(ladder.toFights[0].playerID, ladder.belows[0].playerID), std::tuple("b", "c"));
    const LadderSelfRecord& self = ladder.selfInfo;
    EXPECT_EQ(std::tie(self.sortRank, self.name, self.everyIntegrate, self.curIntegrate),
              std::tuple(8, "我", 85, 1234));
    EXPECT_EQ(std::tie(self.maxFightCounts, self.curFightCounts), std::tuple(10, 3));
}

TEST(LadderWire, TheAttemptsFollowTheBattle) {
    // The number of attempts is a single byte after the complete battle, which is a lost one here.
    EXPECT_EQ(decodeWhole<LadderFightReply>(emptyLostBattle() + "04").curFightCounts, 4);
}

TEST(LadderWire, RewardsAndItems) {
    // Unlike the lists of the overview, this one has a four-byte count.
    const auto rewards = decodeWhole<LadderRewardList>("00000001 00000007 0015 0003'丹' 000001f4 0003'好'").rewards;
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(std::tie(rewards[0].exchangeID, rewards[0].imageID, rewards[0].towerName), std::tuple(7, 21, "丹"));
    EXPECT_EQ(std::tie(rewards[0].consumeIntegrate, rewards[0].desp), std::tuple(500, "好"));

    const auto got =
        decodeWhole<LadderExchangeResultRecord>("0098e4a1 0003'丹' 04 00000005 0015 0003'好' 000002de 00000001");
    // The two counts are separate fields: 5 comes after the quality, while 1 is the last value of
    // the message, behind the remaining 734 points.
    EXPECT_EQ(std::tie(got.code, got.name, got.quality, got.counts), std::tuple(10020001, "丹", 4, 5));
    EXPECT_EQ(std::tie(got.imageID, got.desp, got.curIntegrate, got.obtainCounts), std::tuple(21, "好", 734, 1));

    // The item's count, 2, stands between the picture number and the description.
    const auto item = decodeWhole<AttemptsItemRecord>("0098e4a2 0003'令' 03 0016 00000002 0003'战'");
    EXPECT_EQ(std::tie(item.code, item.itemName, item.quality), std::tuple(10020002, "令", 3));
    EXPECT_EQ(std::tie(item.imageID, item.itemCounts, item.itemDesp), std::tuple(22, 2, "战"));
}

}  // namespace
}  // namespace talvero
