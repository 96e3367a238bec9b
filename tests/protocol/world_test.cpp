/*
 * Decodes the chapter maps, the rooms of a stage and the progress after a fight. The type of a map
 * decides which fields its stages carry, so the map list is tested once for dungeons, once for
 * activities and once for an unknown type. The same stage and room fields return in the progress
 * message, but in a shorter form with an order of its own.
 */
#include "protocol/world.h"

#include <gtest/gtest.h>

#include "support/wire.h"

namespace talvero {
namespace {

TEST(WorldWire, ChapterMaps) {
    // The second byte is the map type, 01 for a dungeon. The map announces two stages; the first
    // is only the id 0000, with no further fields, and the second starts at 000b. Its position
    // 0302 0154 is 770, 340.
    const auto list = decodeWhole<MapListRecord>(
        "01 01 0004 0065 0006'云溪' 02 0000"
        "000b 0006'竹林' 0005 0006 0302 0154 02 03 01 0007 0006'活力' 01");
    ASSERT_EQ(list.maps.size(), 1u);
    const StageMapRecord& map = list.maps[0];
    EXPECT_EQ(std::tie(map.id, map.urlID, map.name, map.mapType), std::tuple(4, 101, "云溪", TYPE_DUNGEON));
    ASSERT_EQ(map.mapBtns.size(), 2u) << "an empty entry stays in the list";
    const StageButtonRecord& stage = map.mapBtns[1];
    EXPECT_EQ(std::tie(stage.id, stage.name, stage.expLevel, stage.urlID), std::tuple(11, "竹林", 5, 6));
    EXPECT_EQ(std::tie(stage.posx, stage.posy, stage.process, stage.openState), std::tuple(770, 340, 2, 3));
    EXPECT_EQ(std::tie(stage.completeFlag, stage.compRewardUrlID, stage.compRewardDesp, stage.isAllComplete),
              std::tuple(1, 7, "活力", true));
}

TEST(WorldWire, OnlyActivityStagesCarryATime) {
    // With type 02, five more bytes stand between openState and completeFlag: the activity state
    // 01 and the remaining time 00000f3c, 3900. Read as a dungeon stage, the state byte would be
    // taken for completeFlag.
    const auto list = decodeWhole<MapListRecord>(
        "01 02 0001 0066 0000 01 000b 0000 0005 0006 0302 0154 00 01 01 00000f3c 02 0007 0000 00");
    const StageButtonRecord& stage = list.maps.at(0).mapBtns.at(0);
    EXPECT_EQ(std::tie(stage.mapType, stage.activeState, stage.remainTime, stage.completeFlag),
              std::tuple(TYPE_ACTIVE, kActivityComing, 3900, 2));
    EXPECT_TRUE(decodeWhole<MapListRecord>("05 07").maps.empty()) << "an unknown type reads no further";
}

TEST(WorldWire, Rooms) {
    // A room lists its figures, and a figure its rewards, before its own last three numbers: money
    // 500, experience 40 and consumeLife 6. A wrong reward length would therefore spoil these too.
    const auto stage = decodeWhole<StageRoomRecord>(
        "01 000b 0070 0003 0004 01 01"
        "0457 0006'山猪' 03 0065 02 01db 02c6 0004 000a 01 00 0003'哼' 01 0131 2d8a 0006'火枪' 0011 02"
        "000001f4 00000028 00000006");
    EXPECT_EQ(stage.chapterID, 11);
    const RoomRecord& room = stage.rooms.at(0);
    EXPECT_EQ(std::tie(room.id, room.mapID, room.frontMapID, room.openFlag), std::tuple(112, 3, 4, kRoomClosed));
    const StageNpcRecord& npc = room.mapBtns.at(0);
    EXPECT_EQ(std::tie(npc.id, npc.name, npc.monsterType, npc.urlID, npc.process), std::tuple(1111, "山猪", 3, 101, 2));
    EXPECT_EQ(std::tie(npc.posx, npc.posy, npc.curFightCounts, npc.maxFightCounts), std::tuple(475, 710, 4, 10));
    EXPECT_EQ(std::tie(npc.isShow, npc.isComplete, npc.talkDesp), std::tuple(true, false, "哼"));
    EXPECT_EQ(std::tie(npc.money, npc.experience, npc.consumeLife), std::tuple(500, 40, 6));
    // The code is one 32-bit number, although the body shows it as 0131 2d8a: 20000138. The name
    // comes before the picture here.
    const ItemIconRecord& reward = npc.reward.at(0);
    EXPECT_EQ(std::tie(reward.code, reward.name, reward.imageID, reward.quality), std::tuple(20000138, "火枪", 17, 2));
}

TEST(WorldWire, ProgressAfterAFight) {
    // Five parts follow one another: the figure fought, its stage, and the next figure, room and
    // stage, each of these three with an id and one byte. In the stage part completeFlag (04)
    // comes before openState (03), the opposite of the map list.
    const auto [npc, stage, nextNpc, nextRoom, nextStage] =
        decodeWhole<StageProgressRecord>("0457 0005 03 01  000b 02 04 01 03 00  0458 01  0071 05  000c 02");
    EXPECT_EQ(std::tie(npc.id, npc.curFightCounts, npc.process, npc.isComplete), std::tuple(1111, 5, 3, true));
    EXPECT_EQ(std::tie(stage.id, stage.process, stage.completeFlag, stage.openState), std::tuple(11, 2, 4, 3));
    EXPECT_TRUE(stage.isFirstComplete && !stage.isAllComplete);
    EXPECT_EQ(std::tie(nextNpc.id, nextNpc.isShow, nextRoom.id, nextRoom.openFlag), std::tuple(1112, true, 113, 5));
    EXPECT_EQ(std::tie(nextStage.id, nextStage.openState), std::tuple(12, 2));
}

}  // namespace
}  // namespace talvero
