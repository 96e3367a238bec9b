/*
 * Decodes the tower boss event, its damage ranking, the list of running events and the outcome of
 * a boss fight. The replies are composites: each lets its parts read themselves one after another
 * from the same stream. No lengths or tags separate the parts, so a field added to one record
 * moves the start of all that follow it.
 */
#include "protocol/tower_boss.h"

namespace talvero {

BossState BossState::read(GBytesArray& in) {
    return {.Bossname = in.utf(), .Bossrank = in.i16(), .Picture = in.i16(), .Curhp = in.i32(), .MaxHp = in.i32()};
}

// The two bosses sit at the end as fixed parts with no count, so both are read even when the event
// can no longer be fought.
TowerBossRecord TowerBossRecord::read(GBytesArray& in) {
    return {.id = in.i32(),
            .TimeLeave = in.i32(),
            .vigour = in.i32(),
            .coldtimeLeave = in.i32(),
            .CostFight = in.i32(),
            .havenum = in.i32(),
            .isCanFight = in.boolean(),
            .boss1 = BossState::read(in),
            .boss2 = BossState::read(in)};
}

TowerDamageRecord TowerDamageRecord::read(GBytesArray& in) {
    return {.name = in.utf(),
            .gameID = in.utf(),
            .lev = in.i16(),
            .Allhp = in.i32(),
            .Lasthp = in.i32(),
            .lastTimeLeave = in.i32(),
            .top = in.i32()};
}

// The ranking's count is taken only after the whole event record, because the braces run left to
// right.
BossEventReply BossEventReply::read(GBytesArray& in) {
    return {.event = TowerBossRecord::read(in), .ranking = in.list<TowerDamageRecord>(in.i32())};
}

// The flag stands behind the battle, so it is right only if `BattleRecord::read` consumes exactly
// its own bytes.
BossFightReply BossFightReply::read(GBytesArray& in) {
    return {.battle = BattleRecord::read(in), .isNewBoss = in.boolean()};
}

TowerBossCountsRecord TowerBossCountsRecord::read(GBytesArray& in) {
    return {.Curbossnum = in.i32(), .Maxbossnum = in.i32(), .Cursuperbossnum = in.i32(), .Maxsuperbossnum = in.i32()};
}

TowerBossListRecord TowerBossListRecord::read(GBytesArray& in) {
    return {.id = in.i32(),
            .Headimage = in.i16(),
            .Quality = in.i8(),
            .name = in.utf(),
            .time = in.i32(),
            .BossName1 = in.utf(),
            .BossLev1 = in.i16(),
            .BossName2 = in.utf(),
            .BossLev2 = in.i16(),
            .state = in.boolean()};
}

BossListReply BossListReply::read(GBytesArray& in) {
    return {.counts = TowerBossCountsRecord::read(in), .rows = in.list<TowerBossListRecord>(in.i32())};
}

}  // namespace talvero
