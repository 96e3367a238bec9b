/*
 * Decodes the tower's hub, its stone exchange, auto-fight results and ranking. Larger replies are
 * put together from smaller `read` calls that all advance the same cursor, so each must consume
 * its part completely before the next one starts. The braces fix the order of those reads;
 * swapping two fields of different widths would shift everything after them.
 */
#include "protocol/tower.h"

namespace talvero {
namespace {

ItemIconRecord readObtainedItem(GBytesArray& in) {
    // The main type and the stuff type; the code tells both.
    in.i8();
    // Both bytes are dropped but must still be consumed, or the code would be read two bytes too
    // early.
    in.i8();
    return ItemIconRecord::readCodeFirst(in);
}

}  // namespace

TowerInfoRecord TowerInfoRecord::read(GBytesArray& in) {
    return {.Curnum = in.i8(),
            .MaxNum = in.i8(),
            .BestLayer = in.i32(),
            .BestNpc = in.i32(),
            .Allstar = in.i32(),
            .autoCeng = in.i32()};
}

StoneCounts StoneCounts::read(GBytesArray& in) {
    return {.lan = in.i32(), .zi = in.i32()};
}

StoneExchangeRecord StoneExchangeRecord::read(GBytesArray& in) {
    return {.id = in.i32(),
            .code = in.i32(),
            .Name = in.utf(),
            .Quality = in.i8(),
            .icon = in.i16(),
            .XiaoDescrip = in.utf(),
            .Descrip = in.utf(),
            .ValueId = in.i32(),
            .Num = in.i32(),
            .Pic = in.i16()};
}

// The row count comes first, then that many rows, and the two stone balances only after the last
// row.
StoneExchangeList StoneExchangeList::read(GBytesArray& in) {
    return {.rows = in.list<StoneExchangeRecord>(in.i32()), .stones = StoneCounts::read(in)};
}

TowerViewReply TowerViewReply::read(GBytesArray& in) {
    return {.info = TowerInfoRecord::read(in), .exchange = StoneExchangeList::read(in)};
}

// Two separately counted lists follow the title, first plain text lines and then items; either may
// be empty, but its count is still read.
AutoFightResultRecord AutoFightResultRecord::read(GBytesArray& in) {
    return {.titleDesp = in.utf(),
            .obtains = in.list(in.i32(), [](GBytesArray& line) { return line.utf(); }),
            .obtainItems = in.list(in.i32(), readObtainedItem),
            .stones = StoneCounts::read(in)};
}

TowerRankRecord TowerRankRecord::read(GBytesArray& in) {
    return {.id = in.utf(),
            .name = in.utf(),
            .lev = in.i16(),
            .top = in.i32(),
            .ceng = in.i32(),
            .NpcCeng = in.i32(),
            .ping = in.i32()};
}

TowerRankReply TowerRankReply::read(GBytesArray& in) {
    return {.TopInfo = in.list<TowerRankRecord>(in.i32()), .TopMyStr = in.utf()};
}

}  // namespace talvero
