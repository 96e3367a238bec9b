/*
 * Checks the mail, chat and friend messages from server bodies, and the id list in the other
 * direction, as the bytes of a request. Mails and friend entries vary in length, so a field read
 * wrongly in one entry would shift those behind it; the bodies therefore hold several entries in a
 * row. The id list test covers the point where one request is no longer enough.
 */
#include <gtest/gtest.h>

#include "protocol/chat.h"
#include "protocol/friends.h"
#include "protocol/id_list.h"
#include "protocol/mail.h"
#include "support/wire.h"

namespace talvero {
namespace {

TEST(MailWire, EachMailsOwnTypeDecidesItsAwardFields) {
    // After its content, a mail of type 1 carries appendixType, a 32-bit num and an item code.
    // Code 5 is followed by the item's name, quality, count and picture, while code 0 in mail b
    // ends the mail without an item. Mail c has type 2 and stops after its content, although the
    // tab is 1.
    const auto update = decodeWhole<MailTabRecord>(
        "01 0003"
        "0001'a' 01 00 0003'奖' 00 01 0005'12:30' 0003'好' 04 00000000 00000005 0006'火枪' 03 00000002 025d"
        "0001'b' 01 00 0000 00 01 0000 0000 02 0000012c 00000000"
        "0001'c' 02 04 0006'云岚' 01 00 0000 0002'hi'");
    EXPECT_EQ(update.tab, 1);
    ASSERT_EQ(update.mails.size(), 3u);
    const MailRecord &gift = update.mails[0], &gold = update.mails[1], &note = update.mails[2];
    EXPECT_EQ(std::tie(gift.id, gift.name, gift.state, gift.time, gift.content),
              std::tuple("a", "奖", 0, "12:30", "好"));
    ASSERT_TRUE(gift.item);
    const ItemIconRecord& item = *gift.item;
    EXPECT_EQ(std::tie(item.code, item.name, item.quality, item.counts, item.imageID),
              std::tuple(5, "火枪", 3, 2, 605));
    EXPECT_EQ(std::tie(gold.appendixType, gold.num), std::tuple(2, 300));
    EXPECT_FALSE(gold.item);
    EXPECT_EQ(std::tie(note.type, note.suntype, note.state, note.content), std::tuple(2, 4, 1, "hi"));

    EXPECT_EQ(decodeWhole<MailListRecord>("0001 0001'd' 07 01 0000 00 00 0000 0000").mails.at(0).type, 7);
    EXPECT_EQ(decodeWhole<NewMailRecord>("02 09").state, ISFULL);
}

TEST(ChatWire, EveryChannelButTheFirstIsTheGuild) {
    const auto line = decodeWhole<ChatLineRecord>("01 0002'42' 0006'云岚' 00000003 0006'你好'");
    EXPECT_EQ(std::tie(line.channel, line.name, line.vipLevel, line.text), std::tuple(TYPE_QUANFU, "云岚", 3, "你好"));
    EXPECT_EQ(decodeWhole<ChatLineRecord>("03 0000 0000 00000000 0000").channel, TYPE_LIANMENG);
}

TEST(FriendWire, ListsSearchAndCounters) {
    // The four energy counters and the friend limit (1e, 30) come first, then two lists with a
    // 16-bit count each. A friend ends in three bytes, the last two being the give and get flags;
    // a foe ends in two, the last being foeEnmityType.
    const auto list = decodeWhole<FriendListRecord>(
        "00000001 00000002 00000003 00000004 0000001e"
        "0001 0001'7' 0006'云岚' 0012 01 02 01"
        "0001 0001'8' 0003'影' 0014 00 03");
    const EnergyGiftCounters& c = list.counters;
    EXPECT_EQ(std::tie(c.GiveEnergyMax, c.GiveEnergyNum, c.AcceptEnergyMax, c.AcceptEnergyNum), std::tuple(1, 2, 3, 4));
    EXPECT_EQ(list.getFriendNumMax, 30);
    const FriendRecord &pal = list.friendArr.at(0), &foe = list.foeArr.at(0);
    EXPECT_EQ(std::tie(pal.ID, pal.name, pal.lev, pal.friendGiveflag, pal.friendGetflag),
              std::tuple("7", "云岚", 18, 2, 1));
    EXPECT_EQ(std::tie(foe.ID, foe.lev, foe.foeEnmityType), std::tuple("8", 20, 3));

    EXPECT_EQ(decodeWhole<FriendSearchRecord>("00000001 0001'9' 0003'禾' 0005").findArr.at(0).name, "禾");
    const auto accepted = decodeWhole<EnergyAcceptedRecord>("0001'7' 00000001 00000002 00000003 00000004");
    EXPECT_EQ(std::tie(accepted.ID, accepted.counters.AcceptEnergyNum), std::tuple("7", 4));
}

TEST(IdList, IsSplitBeforeItsCountWouldWrap) {
    // 127 is the largest count a signed byte can hold, so this many ids still fit into one
    // request.
    std::vector<std::string> ids(127, "x");
    EXPECT_EQ(idListRequests(2, ids).size(), 1u);
    ids.insert(ids.end(), {"a", "bc"});
    // Now there are 129 ids: the first request takes 127, and "a" and "bc" are left for the
    // second.
    const auto requests = idListRequests(2, ids);
    ASSERT_EQ(requests.size(), 2u);
    // The count is the third byte, behind the 16-bit sub-command.
    EXPECT_EQ(requests[0].bytes().at(2), 127);
    // An id "x" costs three bytes, two for its length and one for the letter, so the request has 3
    // + 381 = 384 bytes.
    EXPECT_EQ(requests[0].bytes().size(), 3u + 127 * 3);
    EXPECT_EQ(requests[1].bytes(), wire("0002 02 0001'a' 0002'bc'"));
}

}  // namespace
}  // namespace talvero
