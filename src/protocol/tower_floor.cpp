/*
 * Decodes a tower floor and what taking one of its points led to. A floor is progress, bonuses and
 * a fixed grid of rooms and points; a fight reply starts with a kind that chooses the layout of
 * the rest. Progress, bonuses and points are small records shared by both.
 */
#include "protocol/tower_floor.h"

namespace talvero {

TowerPoint TowerPoint::read(GBytesArray& in) {
    return {.gameID = in.i32(), .name = in.utf(), .monsterType = in.i8(), .urlID = in.i16(), .process = in.i8()};
}

TowerSlotRecord TowerSlotRecord::read(GBytesArray& in) {
    return {TowerPoint::read(in), in.i16(), in.i16()};
}

// No count is sent: the loop reads exactly `kPointsPerRoom` points, so three rooms give nine
// points a floor. Changing either constant changes the expected wire layout.
TowerRoom TowerRoom::read(GBytesArray& in) {
    TowerRoom room;
    room.mapID = in.i16();
    for (TowerSlotRecord& point : room.mapBtns) point = TowerSlotRecord::read(in);
    return room;
}

TowerProgress TowerProgress::read(GBytesArray& in) {
    return {.curLayer = in.i32(), .curNPCPos = in.i32(), .completeCurLayer = in.boolean()};
}

TowerBuffs TowerBuffs::read(GBytesArray& in) {
    return {.gestbuff = in.i32(), .mpbuff = in.i32(), .phybuff = in.i32()};
}

TowerLayerRecord TowerLayerRecord::read(GBytesArray& in) {
    TowerLayerRecord floor;
    floor.progress = TowerProgress::read(in);
    floor.buffs = TowerBuffs::read(in);
    for (TowerRoom& room : floor.rooms) room = TowerRoom::read(in);
    return floor;
}

TowerBoxResult TowerBoxResult::read(GBytesArray& in) {
    // Held in a local because the three skipped fields lie between it and the prompt, and they
    // must be consumed in that place.
    const TowerProgress progress = TowerProgress::read(in);
    // Three fields that no screen shows.
    in.i16();
    in.i8();
    in.utf();
    return {.progress = progress, .prompt = in.utf(), .buffs = TowerBuffs::read(in), .point = TowerPoint::read(in)};
}

TowerBattleResult TowerBattleResult::read(GBytesArray& in) {
    return {.battle = BattleRecord::read(in), .progress = TowerProgress::read(in), .point = TowerPoint::read(in)};
}

TowerFightReply TowerFightReply::read(GBytesArray& in) {
    TowerFightReply reply;
    reply.kind = in.i8();
    // Kind 12 carries a box result; 0, 1, 3, 11 and 13 carry a battle. Anything else, 2 included,
    // leaves both optionals empty and the rest of the body unread.
    switch (reply.kind) {
        case TYPE_BOX_OK: reply.box = TowerBoxResult::read(in); break;
        case TYPE_NONE:
        case TYPE_FIGHT:
        case TYPE_FIGHT_OK:
        case TYPE_BOSS:
        case TYPE_BOSS_OK: reply.fight = TowerBattleResult::read(in); break;
        default: break;
    }
    return reply;
}

}  // namespace talvero
