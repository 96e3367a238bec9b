/*
 * Decodes the tower messages: hub, automatic fight, ranking, floor, fight result, boss event and
 * boss list. Several replies are made of parts that follow one another without a separator, and
 * structured bindings take them apart in the order they were sent. The fight result is the one
 * whose first byte selects the parts behind it. Replies with a battle use the shortest battle
 * record, so that the fields behind it can be checked without describing a real fight.
 */
#include "protocol/tower.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "protocol/tower_boss.h"
#include "protocol/tower_floor.h"
#include "support/battle_wire.h"
#include "support/wire.h"

namespace talvero {
namespace {

TEST(TowerWire, Hub) {
    // Curnum and MaxNum are single bytes, the four numbers after them 32 bits wide. The exchange
    // rows follow with a 32-bit count, and the stones come last, behind the rows.
    const auto [info, exchange] = decodeWhole<TowerViewReply>(
        "02 03 0000000c 00000005 00000063 0000000a"
        "00000001 00000007 0098e4a1 0003'丹' 04 0015 0003'短' 0003'长' 00000009 0000001e 0006"
        "00000005 00000002");
    EXPECT_EQ(std::tie(info.Curnum, info.MaxNum, info.BestLayer, info.BestNpc), std::tuple(2, 3, 12, 5));
    EXPECT_EQ(std::tie(info.Allstar, info.autoCeng), std::tuple(99, 10));
    ASSERT_EQ(exchange.rows.size(), 1u);
    const StoneExchangeRecord& row = exchange.rows[0];
    EXPECT_EQ(std::tie(row.id, row.code, row.Name, row.Quality, row.icon), std::tuple(7, 10020001, "丹", 4, 21));
    EXPECT_EQ(std::tie(row.XiaoDescrip, row.Descrip, row.ValueId, row.Num, row.Pic), std::tuple("短", "长", 9, 30, 6));
    EXPECT_EQ(std::tie(exchange.stones.lan, exchange.stones.zi), std::tuple(5, 2));
}

TEST(TowerWire, AutoFightAndRanking) {
    // Two text lines and one item follow the title, each list with its own 32-bit count. The item
    // has two bytes, 01 02, ahead of its code 0098e4a1 (10020001), and its picture (0015, 21)
    // comes after the count.
    const auto result = decodeWhole<AutoFightResultRecord>(
        "0003'胜' 00000002 0001'a' 0001'b' 00000001 01 02 0098e4a1 0003'丹' 05 00000003 0015 00000008 00000009");
    EXPECT_EQ(result.titleDesp, "胜");
    EXPECT_EQ(result.obtains, (std::vector<std::string>{"a", "b"}));
    ASSERT_EQ(result.obtainItems.size(), 1u);
    const ItemIconRecord& item = result.obtainItems[0];
    EXPECT_EQ(std::tie(item.code, item.name, item.quality, item.counts, item.imageID),
              std::tuple(10020001, "丹", 5, 3, 21));
    EXPECT_EQ(std::tie(result.stones.lan, result.stones.zi), std::tuple(8, 9));

    // The id is a text and stands before the name. The player's own line, TopMyStr, follows the
    // last row.
    const auto ranking =
        decodeWhole<TowerRankReply>("00000001 0002'77' 0003'岚' 001e 00000001 0000000c 00000005 00000063 0003'我'");
    ASSERT_EQ(ranking.TopInfo.size(), 1u);
    const TowerRankRecord& row = ranking.TopInfo[0];
    EXPECT_EQ(std::tie(row.id, row.name, row.lev, row.top), std::tuple("77", "岚", 30, 1));
    EXPECT_EQ(std::tie(row.ceng, row.NpcCeng, row.ping, ranking.TopMyStr), std::tuple(12, 5, 99, "我"));
}

TEST(TowerWire, AFloorIsThreeRoomsOfThreePoints) {
    // The head holds the floor, the position, the completion byte and three buffs in the order
    // gest, mp, phy. No count follows, since the numbers of rooms and points are fixed.
    std::string notation = "00000003 00000004 01 00000005 00000006 00000007";
    for (int room = 0; room < 3; ++room) {
        // The loop index becomes the last hex digit of the map id, so room 2 is 0x12 and not 12.
        notation += fmt::format(" 001{}", room);
        // Room and point form the last two digits of the id, which makes each of the nine points
        // distinct: room 2, point 1 is 0x21. A point read from the wrong place would show a
        // different id.
        for (int point = 0; point < 3; ++point)
            notation += fmt::format(" 000000{}{} 0003'妖' 0b 0065 02 0064 01f4", room, point);
    }
    const auto [progress, buffs, rooms] = decodeWhole<TowerLayerRecord>(notation);
    EXPECT_EQ(std::tie(progress.curLayer, progress.curNPCPos, progress.completeCurLayer), std::tuple(3, 4, true));
    EXPECT_EQ(std::tie(buffs.gestbuff, buffs.mpbuff, buffs.phybuff), std::tuple(5, 6, 7));
    EXPECT_EQ(rooms[2].mapID, 0x12);
    const TowerSlotRecord& point = rooms[2].mapBtns[1];
    EXPECT_EQ(std::tie(point.gameID, point.name, point.monsterType), std::tuple(0x21, "妖", TYPE_FIGHT_OK));
    EXPECT_EQ(std::tie(point.urlID, point.process, point.posx, point.posy), std::tuple(101, 2, 100, 500));
}

TEST(TowerWire, TheKindOfAResultDecidesWhatFollows) {
    const std::string progress = "00000003 00000005 00 ";
    // Unlike the points of a whole floor, this one ends after process and has no position.
    const std::string point = "00000009 0003'箱' 0c 0066 00";

    // Kind 0c is an opened box. Its body has the progress first, then the reward with its prompt,
    // the three buffs and the changed point; there is no battle record.
    const auto opened =
        decodeWhole<TowerFightReply>("0c" + progress + "0001 02 0001'x' 0003'得' 00000005 00000006 00000007" + point);
    ASSERT_TRUE(opened.box && !opened.fight);
    EXPECT_EQ(std::tie(opened.box->progress.curNPCPos, opened.box->prompt), std::tuple(5, "得"));
    EXPECT_EQ(std::tie(opened.box->buffs.phybuff, opened.box->point.urlID), std::tuple(7, 102));

    // These five kinds are fights and share one layout: the battle record, the progress and the
    // point, without buffs. The kind is printed on failure because the loop would otherwise hide
    // which one broke.
    for (const std::string kind : {"00", "01", "03", "0b", "0d"}) {
        const auto fought = decodeWhole<TowerFightReply>(kind + emptyLostBattle() + progress + point);
        ASSERT_TRUE(fought.fight && !fought.box) << kind;
        EXPECT_EQ(std::tie(fought.fight->progress.curLayer, fought.fight->point.gameID), std::tuple(3, 9));
    }

    // Kind 02 is neither a box nor a fight, so both parts stay empty and the one byte is the whole
    // body.
    const auto neither = decodeWhole<TowerFightReply>("02");
    EXPECT_FALSE(neither.box || neither.fight);
}

TEST(TowerWire, BossEvent) {
    // Two bosses always follow the seven event fields, so they have no count; the damage ranking
    // behind them has one. Life is signed, and ffffffff gives boss2 a Curhp of -1.
    const auto [event, ranking] = decodeWhole<BossEventReply>(
        "00000009 00001c20 00000001 0000007d 00000002 00000003 01"
        "0003'甲' 0014 0065 00000064 000000c8 0003'乙' 0015 0066 ffffffff 00000190"
        "00000001 0003'岚' 0002'77' 001e 000003e8 000001f4 00000096 00000004");
    EXPECT_EQ(std::tie(event.id, event.TimeLeave, event.vigour, event.coldtimeLeave), std::tuple(9, 7200, 1, 125));
    EXPECT_EQ(std::tie(event.CostFight, event.havenum, event.isCanFight), std::tuple(2, 3, true));
    EXPECT_EQ(std::tie(event.boss1.Bossname, event.boss1.Bossrank, event.boss1.Picture), std::tuple("甲", 20, 101));
    EXPECT_EQ(std::tie(event.boss2.Bossname, event.boss2.Curhp, event.boss2.MaxHp), std::tuple("乙", -1, 400));
    ASSERT_EQ(ranking.size(), 1u);
    // Here the name comes before the id, the reverse of the tower ranking. Both are texts, so only
    // the values can reveal a swap.
    const TowerDamageRecord& row = ranking[0];
    EXPECT_EQ(std::tie(row.name, row.gameID, row.lev, row.Allhp), std::tuple("岚", "77", 30, 1000));
    EXPECT_EQ(std::tie(row.Lasthp, row.lastTimeLeave, row.top), std::tuple(500, 150, 4));

    // The new-boss flag is the single byte behind the battle record, so it reads correctly only if
    // the whole record has been consumed.
    EXPECT_TRUE(decodeWhole<BossFightReply>(emptyLostBattle() + "01").isNewBoss);
}

TEST(TowerWire, BossList) {
    // Four counters precede the rows: current and maximum for ordinary bosses, then the same for
    // super bosses. A row carries name and level of both its bosses, but no life values.
    const auto [counts, rows] = decodeWhole<BossListReply>(
        "00000001 00000002 00000003 00000004"
        "00000001 00000009 0065 05 0003'岚' 0000007d 0003'甲' 0014 0003'乙' 0015 01");
    EXPECT_EQ(std::tie(counts.Curbossnum, counts.Maxbossnum, counts.Cursuperbossnum, counts.Maxsuperbossnum),
              std::tuple(1, 2, 3, 4));
    ASSERT_EQ(rows.size(), 1u);
    const TowerBossListRecord& row = rows[0];
    EXPECT_EQ(std::tie(row.id, row.Headimage, row.Quality, row.name, row.time), std::tuple(9, 101, 5, "岚", 125));
    EXPECT_EQ(std::tie(row.BossName1, row.BossLev1, row.BossName2, row.BossLev2, row.state),
              std::tuple("甲", 20, "乙", 21, true));
}

}  // namespace
}  // namespace talvero
