/*
 * Decodes the guild messages: founding terms, the guild itself, members, applicants, the guild
 * list, donations, the shop and the tasks. Most lists open with a four-byte count, and values that
 * belong to the message as a whole may stand before the count or after the last row. Several tests
 * therefore check such a value together with the rows, since a row of the wrong length would spoil
 * it.
 */
#include "protocol/guild.h"

#include <gtest/gtest.h>

#include "support/wire.h"

namespace talvero {
namespace {

using Texts = std::vector<std::string>;

TEST(GuildWire, TermsAndGuild) {
    const auto terms = decodeWhole<GuildCreationTermsRecord>("00000002 00000064 00002710");
    EXPECT_EQ(std::tie(terms.vip, terms.jin, terms.yin), std::tuple(2, 100, 10000));

    // The byte 02 after the text hi is the quanXian flag and comes out as true, so a value other
    // than 1 also sets it. The four bytes after it count the info texts.
    const auto guild = decodeWhole<GuildRecord>(
        "0006'青山' 0003'岚' 03 000c 001e 00000190 000003e8 00000007 0002'hi' 02 00000002 0001'a' 0001'b'");
    EXPECT_EQ(std::tie(guild.sociatyName, guild.Name, guild.Descrption), std::tuple("青山", "岚", "hi"));
    EXPECT_EQ(std::tie(guild.lev, guild.num, guild.maxNum), std::tuple(3, 12, 30));
    EXPECT_EQ(std::tie(guild.exp, guild.maxExp, guild.top, guild.quanXian), std::tuple(400, 1000, 7, true));
    // The parentheses are needed because the preprocessor would otherwise split the macro's
    // arguments at the comma inside the braces.
    EXPECT_EQ(guild.info, (Texts{"a", "b"}));
}

TEST(GuildWire, MembersApplicantsAndSelf) {
    // The last three bytes, 01 00 01, belong to the list and not to the member, and are sent once
    // after the last row. The id is text even where it looks like a number.
    const auto list = decodeWhole<GuildMemberListRecord>(
        "00000001 0002'42' 0003'岚' 00000012 0006'会长' 00000050 01 00 0001'd' 00000400 0001't' 01 00 01");
    ASSERT_EQ(list.info.size(), 1u);
    const GuildMemberRecord& member = list.info[0];
    EXPECT_EQ(std::tie(member.id, member.name, member.post), std::tuple("42", "岚", "会长"));
    EXPECT_EQ(std::tie(member.rank, member.gong, member.zhan), std::tuple(18, 80, 1024));
    // The field is named friend_ because friend is a keyword in C++.
    EXPECT_EQ(std::tie(member.friend_, member.my, member.desc, member.time), std::tuple(true, false, "d", "t"));
    EXPECT_EQ(std::tie(list.jiang, list.laoDa, list.chuMing), std::tuple(true, false, true));

    // Applicants have a shorter row than members, with no post or flags, and no list flags follow
    // them.
    const auto applicants = decodeWhole<GuildApplicantListRecord>("00000001 0001'7' 0003'珀' 00000010 00000063").info;
    ASSERT_EQ(applicants.size(), 1u);
    const GuildApplicantRecord& applicant = applicants[0];
    EXPECT_EQ(std::tie(applicant.id, applicant.name, applicant.rank, applicant.Pvpscore),
              std::tuple("7", "珀", 16, 99));

    const auto self = decodeWhole<GuildPersonalRecord>("0003'岚' 0006'成员' 00000005 0001'd' 01 00000065");
    EXPECT_EQ(std::tie(self.name, self.post, self.desc), std::tuple("岚", "成员", "d"));
    EXPECT_EQ(std::tie(self.gong, self.maxPost, self.imageId), std::tuple(5, true, 101));
}

TEST(GuildWire, ListRowsAreRankedInTheOrderSent) {
    // The bytes hold no rank. The decoder counts the rows from 1, so their order in the message
    // decides top.
    const auto rows = decodeWhole<GuildListRecord>(
                          "00000002 0001'1' 0001'a' 00000001 00000002 00 0001'x'"
                          "0001'2' 0001'b' 00000009 00000100 01 0001'y'")
                          .info;
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(std::tie(rows[0].top, rows[1].top), std::tuple(1, 2));
    EXPECT_EQ(std::tie(rows[1].id, rows[1].name, rows[1].playName), std::tuple("2", "b", "y"));
    EXPECT_EQ(std::tie(rows[1].lev, rows[1].exp, rows[1].shen), std::tuple(9, 256, true));
}

TEST(GuildWire, DonationAndShop) {
    EXPECT_EQ(decodeWhole<GuildDonationRecord>("00000002 0001'a' 0001'b'").info, (Texts{"a", "b"}));

    // The picture number 0102 reads as 258, which would be 513 with the bytes swapped. The closing
    // 000000fa = 250 belongs to the shop and follows the last item.
    const auto shop =
        decodeWhole<GuildShopRecord>("00000001 00000003 00000064 0102 0003'丹' 04 0098bd91 0001'd' 000000fa");
    ASSERT_EQ(shop.info.size(), 1u);
    const GuildShopItemRecord& item = shop.info[0];
    EXPECT_EQ(std::tie(item.id, item.pay, item.imageId, item.Quality, item.code), std::tuple(3, 100, 258, 4, 10010001));
    EXPECT_EQ(std::tie(item.name, item.Desc, shop.GongXian), std::tuple("丹", "d", 250));
}

TEST(GuildWire, TaskBoardAndResult) {
    // The text free is sent once, ahead of the slot count, and yet ends up in the slot as its
    // openName. A slot's time is text, while a task's time is a number.
    const auto board = decodeWhole<GuildTaskBoardRecord>(
        "0001'T' 0004'free' 00000001 00000002 0004'done' 01 0002'75'"
        "00000001 00000009 0001'n' 00000002 00000014 00000e10 00000078 01 0001'd'");
    // Both sizes are checked before the first elements are used, so an empty list stops the test
    // instead of reading past its end.
    ASSERT_EQ(std::tuple(board.gridInfo.size(), board.taskInfo.size()), std::tuple(1u, 1u));
    const GuildTaskSlotRecord& slot = board.gridInfo[0];
    EXPECT_EQ(std::tie(board.titile, slot.openName, slot.btnName), std::tuple("T", "free", "done"));
    EXPECT_EQ(std::tie(slot.grid, slot.isOpen, slot.gridTime), std::tuple(2, true, "75"));
    const GuildTaskRecord& task = board.taskInfo[0];
    EXPECT_EQ(std::tie(task.taskId, task.taskName, task.taskType, task.taskValue), std::tuple(9, "n", 2, 20));
    EXPECT_EQ(std::tie(task.taskTime, task.taskExp, task.taskShow, task.taskDes), std::tuple(3600, 120, true, "d"));

    // Experience comes before time here, 120 and then 3600, whereas a task on the board sends its
    // time first.
    const auto result = decodeWhole<GuildTaskResultRecord>("00000065 0003'狐' 00000005 00000006 00000078 00000e10");
    EXPECT_EQ(std::tie(result.imageID, result.name, result.oldLev, result.rank), std::tuple(101, "狐", 5, 6));
    EXPECT_EQ(std::tie(result.exp, result.time), std::tuple(120, 3600));
}

}  // namespace
}  // namespace talvero
