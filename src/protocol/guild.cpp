/*
 * Decodes the guild's replies into plain records, from the founding terms to the task results.
 * Larger records are built from smaller ones: a count is read first, then that many entries by the
 * entry's own `read`. Braced initialisers are evaluated left to right, so the fields must stay in
 * wire order. Two values do not come from the wire but are filled in once a list is complete: the
 * place of a guild in the list and the open label of a task slot.
 */
#include "protocol/guild.h"

#include <cmath>

#include "platform/numbers.h"

namespace talvero {
namespace {

// The count is an argument of `list`, so it is taken from the stream before the first text is.
std::vector<std::string> readTexts(GBytesArray& in) {
    return in.list(in.i32(), [](GBytesArray& entry) { return entry.utf(); });
}

}  // namespace

GuildCreationTermsRecord GuildCreationTermsRecord::read(GBytesArray& in) {
    return {.vip = in.i32(), .jin = in.i32(), .yin = in.i32()};
}

GuildRecord GuildRecord::read(GBytesArray& in) {
    return {.sociatyName = in.utf(),
            .Name = in.utf(),
            .lev = in.i8(),
            .num = in.i16(),
            .maxNum = in.i16(),
            .exp = in.i32(),
            .maxExp = in.i32(),
            .top = in.i32(),
            .Descrption = in.utf(),
            .quanXian = in.boolean(),
            .info = readTexts(in)};
}

// The field is `friend_` because `friend` is a C++ keyword.
GuildMemberRecord GuildMemberRecord::read(GBytesArray& in) {
    return {.id = in.utf(),
            .name = in.utf(),
            .rank = in.i32(),
            .post = in.utf(),
            .gong = in.i32(),
            .friend_ = in.boolean(),
            .my = in.boolean(),
            .desc = in.utf(),
            .zhan = in.i32(),
            .time = in.utf()};
}

// The three permissions come after the members, so they can be reached only by reading the whole
// list.
GuildMemberListRecord GuildMemberListRecord::read(GBytesArray& in) {
    return {.info = in.list<GuildMemberRecord>(in.i32()),
            .jiang = in.boolean(),
            .laoDa = in.boolean(),
            .chuMing = in.boolean()};
}

GuildPersonalRecord GuildPersonalRecord::read(GBytesArray& in) {
    return {.name = in.utf(),
            .post = in.utf(),
            .gong = in.i32(),
            .desc = in.utf(),
            .maxPost = in.boolean(),
            .imageId = in.i32()};
}

// The level takes 32 bits here but 8 in `GuildRecord`, so the two readers cannot stand in for each
// other. `top` stays 0 until `GuildListRecord::read` sets it.
GuildListRowRecord GuildListRowRecord::read(GBytesArray& in) {
    return {
        .id = in.utf(), .name = in.utf(), .lev = in.i32(), .exp = in.i32(), .shen = in.boolean(), .playName = in.utf()};
}

GuildListRecord GuildListRecord::read(GBytesArray& in) {
    GuildListRecord list{.info = in.list<GuildListRowRecord>(in.i32())};
    int place = 0;
    // Places follow the order of arrival: three rows get 1, 2 and 3. Sorting the list afterwards
    // would not renumber them.
    for (GuildListRowRecord& row : list.info) row.top = ++place;
    return list;
}

GuildApplicantRecord GuildApplicantRecord::read(GBytesArray& in) {
    return {.id = in.utf(), .name = in.utf(), .rank = in.i32(), .Pvpscore = in.i32()};
}

GuildApplicantListRecord GuildApplicantListRecord::read(GBytesArray& in) {
    return {.info = in.list<GuildApplicantRecord>(in.i32())};
}

GuildDonationRecord GuildDonationRecord::read(GBytesArray& in) {
    return {.info = readTexts(in)};
}

GuildShopItemRecord GuildShopItemRecord::read(GBytesArray& in) {
    return {.id = in.i32(),
            .pay = in.i32(),
            .imageId = in.i16(),
            .name = in.utf(),
            .Quality = in.i8(),
            .code = in.i32(),
            .Desc = in.utf()};
}

GuildShopRecord GuildShopRecord::read(GBytesArray& in) {
    return {.info = in.list<GuildShopItemRecord>(in.i32()), .GongXian = in.i32()};
}

std::optional<double> GuildTaskSlotRecord::secondsLeft() const {
    if (gridTime.empty()) return 0;
    const auto seconds = parseNumber<double>(gridTime);
    // The finite check is needed beside the sign check, because a NaN compares false with `< 0`
    // and would otherwise be returned as a time.
    if (!seconds || !std::isfinite(*seconds) || *seconds < 0) return std::nullopt;
    return seconds;
}

GuildTaskSlotRecord GuildTaskSlotRecord::read(GBytesArray& in) {
    return {.grid = in.i32(), .btnName = in.utf(), .isOpen = in.boolean(), .gridTime = in.utf(), .openName = {}};
}

GuildTaskRecord GuildTaskRecord::read(GBytesArray& in) {
    return {.taskId = in.i32(),
            .taskName = in.utf(),
            .taskType = in.i32(),
            .taskValue = in.i32(),
            .taskTime = in.i32(),
            .taskExp = in.i32(),
            .taskShow = in.boolean(),
            .taskDes = in.utf()};
}

GuildTaskBoardRecord GuildTaskBoardRecord::read(GBytesArray& in) {
    GuildTaskBoardRecord board{.titile = in.utf(),
                               .btnName = in.utf(),
                               .gridInfo = in.list<GuildTaskSlotRecord>(in.i32()),
                               .taskInfo = in.list<GuildTaskRecord>(in.i32())};
    // Must wait until the slots are read, as a slot's own `read` does not see the board. Each slot
    // gets its own copy, so a later change to the board's label does not reach it.
    for (GuildTaskSlotRecord& slot : board.gridInfo) slot.openName = board.btnName;
    return board;
}

GuildTaskResultRecord GuildTaskResultRecord::read(GBytesArray& in) {
    return {
        .imageID = in.i32(), .name = in.utf(), .oldLev = in.i32(), .rank = in.i32(), .exp = in.i32(), .time = in.i32()};
}

}  // namespace talvero
