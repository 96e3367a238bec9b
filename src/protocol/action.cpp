/*
 * Decodes activity, tier, VIP, login card and drop records from a message body. The readers rely
 * on a rule of the language: initialisers in a braced list run from left to right, so the place of
 * a field in the list is also the place of its bytes. Moving one changes which bytes it gets.
 * Reads past the end are not checked here, since GBytesArray remembers them.
 */
#include "protocol/action.h"

namespace talvero {
namespace {

// A content tier has a 32-bit count and an Activetype; the other kinds have an 8-bit count and no
// bytes for Activetype. That count is signed: a byte of 200 reads as -56 and gives no entries.
AwardTierRecord readTier(GBytesArray& in, TierListKind kind) {
    const bool content = kind == TierListKind::Content;
    return {.iconArr = in.list<TierRewardRecord>(content ? in.i32() : in.i8()),
            .id = in.i32(),
            .Activetype = content ? in.i32() : 0,
            .isGet = in.boolean(),
            .canGet = in.boolean(),
            .Desc = in.utf()};
}

}  // namespace

ActivityRecord ActivityRecord::read(GBytesArray& in) {
    return {.id = in.i32(),
            .name = in.utf(),
            .Content = in.utf(),
            .imageID = in.i32(),
            .handle = in.i32(),
            .time = in.utf()};
}

TierRewardRecord TierRewardRecord::read(GBytesArray& in) {
    return {.ImageId = in.i16(), .name = in.utf(), .Quality = in.i8(), .Code = in.i32(), .AwardValue = in.i32()};
}

AwardTierListRecord AwardTierListRecord::read(GBytesArray& in, TierListKind kind) {
    // Only a consumption list has bytes for type and chong; reading them for another kind would
    // take those of the next field.
    const bool consumption = kind == TierListKind::Consumption;
    return {.kind = kind,
            .name = in.utf(),
            .type = consumption ? in.i32() : 0,
            .Content = in.utf(),
            .time = in.utf(),
            .chong = consumption ? in.utf() : "",
            .listArr = in.list(in.i32(), [kind](GBytesArray& tier) { return readTier(tier, kind); })};
}

VipStandingRecord VipStandingRecord::read(GBytesArray& in) {
    return {.level = in.i32(), .goldToNext = in.i32()};
}

VipLevelRecord VipLevelRecord::read(GBytesArray& in) {
    return {.lev = in.i32(), .content = in.utf()};
}

VipListRecord VipListRecord::read(GBytesArray& in) {
    return {.standing = VipStandingRecord::read(in), .levels = in.list<VipLevelRecord>(in.i32())};
}

TurnedCardRecord TurnedCardRecord::read(GBytesArray& in) {
    return {.position = in.i32(), .prize = ItemIconRecord::read(in)};
}

LoginBoardRecord LoginBoardRecord::read(GBytesArray& in) {
    return {.day = in.i32(), .restCount = in.i32(), .faceUp = in.list<TurnedCardRecord>(in.i32())};
}

LoginChoiceRecord LoginChoiceRecord::read(GBytesArray& in) {
    return {.restCount = in.i32(), .card = TurnedCardRecord::read(in)};
}

ExtraDropRecord ExtraDropRecord::read(GBytesArray& in) {
    return {.ImageId = in.i16(),
            .name = in.utf(),
            .Quality = in.i8(),
            .code = in.i32(),
            .show = in.boolean(),
            .num = in.i32()};
}

}  // namespace talvero
