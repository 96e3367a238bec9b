/*
 * Decodes hand-written messages for activities, tier lists, VIP levels, login cards and extra
 * drops, and compares the resulting fields. In the strings hex digits are big-endian bytes and
 * quotes hold text, preceded by a two-byte length in UTF-8 bytes, as in 0003'丹'. Spaces only
 * separate fields for the reader.
 */
#include "protocol/action.h"

#include <gtest/gtest.h>

#include "support/wire.h"

namespace talvero {
namespace {

using enum TierListKind;

TEST(ActionWire, Activity) {
    const auto activity = decodeWhole<ActivityRecord>("00000003 0001'n' 0001'c' 00000008 00000006 0001't'");
    EXPECT_EQ(std::tie(activity.id, activity.imageID, activity.handle), std::tuple(3, 8, 6));
    EXPECT_EQ(std::tie(activity.name, activity.Content, activity.time), std::tuple("n", "c", "t"));
}

TEST(ActionWire, TheThreeTierListsDifferOnlyInLayout) {
    // Here the count of a tier's rewards takes four bytes, and the rewards come before the tier's
    // own id, 00000065 = 101. An activity type, 9, follows the id.
    const auto content = decodeWhole<TierListReply<Content>>(
        "0001'n' 0001'c' 0001't' 00000001"
        "00000001 0021 0003'丹' 04 00a84df1 0000000c 00000065 00000009 01 00 0001'd'");
    // Opens with a presence byte, then adds a type after the name and a third text after the time.
    // Its reward count takes one byte and its tiers carry no activity type.
    const auto consumption = decodeWhole<TierListReply<Consumption>>(
        "01 0001'n' 00000002 0001'c' 0001't' 0001'x' 00000001"
        "01 0021 0003'丹' 04 00a84df1 0000000c 00000065 01 00 0001'd'");
    // Has the same heading as Content, but the one-byte reward count and the shorter tiers of
    // Consumption.
    const auto registration = decodeWhole<TierListReply<Registration>>(
        "0001'n' 0001'c' 0001't' 00000001"
        "01 0021 0003'丹' 04 00a84df1 0000000c 00000065 01 00 0001'd'");

    // The three layouts decode into one list type, so the same checks serve them all. The bytes
    // 00a84df1 are the code 11030001.
    for (const auto& list : {content.list, consumption.list, registration.list}) {
        ASSERT_TRUE(list);
        EXPECT_EQ(std::tie(list->name, list->Content, list->time), std::tuple("n", "c", "t"));
        ASSERT_EQ(list->listArr.size(), 1u);
        const AwardTierRecord& tier = list->listArr[0];
        EXPECT_EQ(std::tie(tier.id, tier.isGet, tier.canGet, tier.Desc), std::tuple(101, true, false, "d"));
        ASSERT_EQ(tier.iconArr.size(), 1u);
        const TierRewardRecord& reward = tier.iconArr[0];
        EXPECT_EQ(std::tie(reward.ImageId, reward.name, reward.Quality, reward.Code, reward.AwardValue),
                  std::tuple(33, "丹", 4, 11030001, 12));
    }
    EXPECT_EQ(content.list->listArr[0].Activetype, 9);
    EXPECT_EQ(std::tie(consumption.list->type, consumption.list->chong), std::tuple(2, "x"));
    // A presence byte of 0 ends the message, and the reply holds no list.
    EXPECT_FALSE(decodeWhole<TierListReply<Consumption>>("00").list);
}

TEST(ActionWire, VipList) {
    // The text a$b arrives whole: the decoder does not split it at the dollar sign. The bytes
    // 0000012c are the 300 still needed.
    const auto vip = decodeWhole<VipListRecord>("00000002 0000012c 00000001 00000005 0003'a$b'");
    EXPECT_EQ(std::tie(vip.standing.level, vip.standing.goldToNext), std::tuple(2, 300));
    ASSERT_EQ(vip.levels.size(), 1u);
    EXPECT_EQ(std::tie(vip.levels[0].lev, vip.levels[0].content), std::tuple(5, "a$b"));
}

TEST(ActionWire, LoginCards) {
    // The day and the remaining count come first, then a counted list of cards, each a position
    // followed by its prize.
    const auto board = decodeWhole<LoginBoardRecord>("00000005 00000002 00000001 00000009 0021 0003'丹' 04 00a84df1");
    EXPECT_EQ(std::tie(board.day, board.restCount), std::tuple(5, 2));
    ASSERT_EQ(board.faceUp.size(), 1u);
    EXPECT_EQ(std::tie(board.faceUp[0].position, board.faceUp[0].prize.code), std::tuple(9, 11030001));

    // Carries one card directly, with neither a day nor a card count before it.
    const auto choice = decodeWhole<LoginChoiceRecord>("00000001 00000004 0021 0003'丹' 04 00a84df1");
    EXPECT_EQ(std::tie(choice.restCount, choice.card.position, choice.card.prize.imageID), std::tuple(1, 4, 33));
}

TEST(ActionWire, ExtraDrop) {
    // The name keeps its dot and is not split into a title and a name.
    const auto drop = decodeWhole<ExtraDropRecord>("0021 0008'赤·狐' 04 02625a01 01 00000003");
    EXPECT_EQ(std::tie(drop.ImageId, drop.name, drop.Quality, drop.code, drop.show, drop.num),
              std::tuple(33, "赤·狐", 4, 40000001, true, 3));
}

}  // namespace
}  // namespace talvero
