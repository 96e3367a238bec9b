/*
 * Decodes the world map, the rooms of a stage and the changes after a stage fight. The map type
 * read at the head of a map list is handed down through `readMap` to `readButton`, since it
 * decides which fields a button has. Stage rooms nest in the same way, with each list preceded by
 * its own count. A fight reply holds the battle and then the progress, which carries ids beside
 * the new values.
 */
#include "protocol/world.h"

namespace talvero {
namespace {

StageButtonRecord readButton(GBytesArray& in, int mapType) {
    StageButtonRecord button;
    button.id = in.i16();
    // An empty entry stays in the list with its defaults, so its `mapType` is `TYPE_DUNGEON` even
    // on an activity map.
    if (button.id == 0) return button;
    button.mapType = mapType;
    button.name = in.utf();
    button.expLevel = in.i16();
    button.urlID = in.i16();
    button.posx = in.i16();
    button.posy = in.i16();
    button.process = in.i8();
    button.openState = in.i8();
    // Only activity maps send these two fields; reading them for a chapter would swallow the bytes
    // of the reward fields.
    if (mapType == TYPE_ACTIVE) {
        button.activeState = in.i8();
        button.remainTime = in.i32();
    }
    button.completeFlag = in.i8();
    button.compRewardUrlID = in.i16();
    button.compRewardDesp = in.utf();
    button.isAllComplete = in.boolean();
    return button;
}

StageMapRecord readMap(GBytesArray& in, int mapType) {
    return {.id = in.i16(),
            .urlID = in.i16(),
            .name = in.utf(),
            .mapType = mapType,
            .mapBtns = in.list(in.i8(), [mapType](GBytesArray& body) { return readButton(body, mapType); })};
}

// The code leads here and the image comes third. Neither a count nor a pet flag is sent, so those
// members keep their defaults.
ItemIconRecord readReward(GBytesArray& in) {
    ItemIconRecord reward;
    reward.code = in.i32();
    reward.name = in.utf();
    reward.imageID = in.i16();
    reward.quality = in.i8();
    return reward;
}

}  // namespace

MapListRecord MapListRecord::read(GBytesArray& in) {
    // The count precedes the type but is needed after it, hence the local.
    const int count = in.i8();
    const int mapType = in.i8();
    // The layout of an unknown type cannot be relied on, so its maps are left unread and the
    // cursor stays just behind the type.
    if (mapType != TYPE_DUNGEON && mapType != TYPE_ACTIVE) return {mapType, {}};
    return {mapType, in.list(count, [mapType](GBytesArray& body) { return readMap(body, mapType); })};
}

StageNpcRecord StageNpcRecord::read(GBytesArray& in) {
    return {.id = in.i16(),
            .name = in.utf(),
            .monsterType = in.i8(),
            .urlID = in.i16(),
            .process = in.i8(),
            .posx = in.i16(),
            .posy = in.i16(),
            .curFightCounts = in.i16(),
            .maxFightCounts = in.i16(),
            .isShow = in.boolean(),
            .isComplete = in.boolean(),
            .talkDesp = in.utf(),
            .reward = in.list(in.i8(), readReward),
            .money = in.i32(),
            .experience = in.i32(),
            .consumeLife = in.i32()};
}

RoomRecord RoomRecord::read(GBytesArray& in) {
    return {.id = in.i16(),
            .mapID = in.i16(),
            .frontMapID = in.i16(),
            .openFlag = in.i8(),
            .mapBtns = in.list<StageNpcRecord>(in.i8())};
}

StageRoomRecord StageRoomRecord::read(GBytesArray& in) {
    // The chapter id lies between the count and the rooms, so the count has to be taken before the
    // braces begin.
    const int count = in.i8();
    return {.chapterID = in.i16(), .rooms = in.list<RoomRecord>(count)};
}

RoomOpenRecord RoomOpenRecord::read(GBytesArray& in) {
    return {.id = in.i16(), .openFlag = in.i8()};
}

StageProgressRecord StageProgressRecord::read(GBytesArray& in) {
    // This is a shorter layout than `StageNpcRecord`: the fight count comes before the stars, and
    // the fields not sent have no place in the struct.
    return {.npc = {.id = in.i16(), .curFightCounts = in.i16(), .process = in.i8(), .isComplete = in.boolean()},
            .stage = {.id = in.i16(),
                      .process = in.i8(),
                      .completeFlag = in.i8(),
                      .isFirstComplete = in.boolean(),
                      .openState = in.i8(),
                      .isAllComplete = in.boolean()},
            .nextNpc = {.id = in.i16(), .isShow = in.boolean()},
            .nextRoom = RoomOpenRecord::read(in),
            .nextStage = {.id = in.i16(), .openState = in.i8()}};
}

StageFightRecord StageFightRecord::read(GBytesArray& in) {
    return {.battle = BattleRecord::read(in), .progress = StageProgressRecord::read(in)};
}

}  // namespace talvero
