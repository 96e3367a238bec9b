/*
 * Feeds hand-written message bodies to the player decoders and compares the decoded fields with
 * known values. The bodies are big-endian hex, and a quoted text stands behind a 16-bit length
 * that counts UTF-8 bytes, so the two characters of '云岚' need 0006. The last two tests read from
 * GBytesArray directly and pin down what happens when a body is too short or its text is broken.
 */
#include "protocol/player.h"

#include <gtest/gtest.h>

#include "support/wire.h"

namespace talvero {
namespace {

TEST(PlayerWire, HomeData) {
    const auto home = decodeWhole<HomeRecord>(
        "0012 00000003 0006'云岚' 02 01 08 00000064 000003e8 000a'5000000000' 0003'abc' 00000005 00000064 0000012c"
        "01 0007 0002 00be 01a4"
        "00000001 00000002 00000003 00000004 00000005");
    const PlayerBaseRecord& player = home.player;
    EXPECT_EQ(std::tie(player.expLevel, player.vipLevel, player.name), std::tuple(18, 3, "云岚"));
    EXPECT_EQ(std::tie(player.career, player.sex, player.guideStep), std::tuple(2, 1, 8));
    EXPECT_EQ(std::tie(player.gold, player.money), std::tuple(100, 1000));
    EXPECT_EQ(player.cur_exp, 5e9) << "experience is wider than 32 bits";
    EXPECT_EQ(player.max_exp, 0) << "a text that is no number counts as 0";
    EXPECT_EQ(std::tie(player.cur_life, player.max_life, player.backTime), std::tuple(5, 100, 300));
    ASSERT_EQ(home.mapBtns.size(), 1u);
    const HomeBuildingRecord& building = home.mapBtns[0];
    EXPECT_EQ(std::tie(building.id, building.urlID, building.posx, building.posy), std::tuple(7, 2, 190, 420));
    EXPECT_EQ(std::tie(home.globalDatas.fraCompMoneyNeed1, home.globalDatas.towerObMoney), std::tuple(1, 5));
}

TEST(PlayerWire, TalkAndLevelUp) {
    const auto talk = decodeWhole<TalkRecord>("0009 000a 01 0006'你好' 0065 0003'岚'");
    EXPECT_EQ(talk.NPC_ID, 9);
    ASSERT_EQ(talk.talk.size(), 1u);
    EXPECT_EQ(std::tie(talk.talk[0].desp, talk.talk[0].imageID, talk.talk[0].npcName), std::tuple("你好", 101, "岚"));
    // The list count is a signed byte, so ff reads as -1.
    EXPECT_TRUE(decodeWhole<TalkRecord>("0009 000a ff").talk.empty()) << "a negative count is an empty list";

    const auto up = decodeWhole<LevelUpRecord>("0002'12' 0002'20' 04 0000000a 000001f4 02");
    EXPECT_EQ(std::tie(up.expLv, up.energyBack, up.abledTeamCounts), std::tuple("12", "20", 4));
    EXPECT_EQ(std::tie(up.rewardGold, up.rewardMoney, up.newModelCode), std::tuple(10, 500, FUN_TOWER));
}

TEST(BytesArray, AHugeCountStopsAtTheEndOfTheBody) {
    GBytesArray in(wire("7fffffff 0001 0002 0003 0004"));
    // A building takes four 16-bit fields, eight bytes, which is just what follows the count of
    // 2147483647. The bound of 2 leaves room for one more entry begun past the end.
    EXPECT_LE(in.list<HomeBuildingRecord>(in.i32()).size(), 2u);
    EXPECT_FALSE(in.ok());
}

TEST(BytesArray, BrokenUtf8IsReplaced) {
    // The length of 5 covers bytes, not characters. ff cannot occur in UTF-8, and e4b8 lacks the
    // third byte of its character; each becomes one U+FFFD, while the b between them survives.
    GBytesArray in(wire("0005 61 ff 62 e4b8"));
    EXPECT_EQ(in.utf(), "a\uFFFDb\uFFFD");
}

}  // namespace
}  // namespace talvero
