/*
 * Decodes the replies to devouring and cultivating. The four devour readers share one base record
 * but each fills a different part of it, so a field that a reply lacks keeps its default. The
 * cultivation readers are put together from the kept bonus and the pending roll, except for the
 * full record, whose layout differs.
 */
#include "protocol/refine.h"

namespace talvero {

PetDevourPreview PetDevourPreview::read(GBytesArray& in) {
    PetDevourPreview preview;
    preview.lev = in.i32();
    preview.upExp = in.utf();
    preview.qian = in.i32();
    preview.exp = in.utf();
    preview.maxExp = in.utf();
    preview.potentialLV = in.i32();
    return preview;
}

PetDevourResult PetDevourResult::read(GBytesArray& in) {
    PetDevourResult result;
    result.lev = in.i32();
    result.exp = in.utf();
    result.maxExp = in.utf();
    result.silverLeft = in.i32();
    result.potentialLV = in.i32();
    return result;
}

ItemDevourPreview ItemDevourPreview::read(GBytesArray& in) {
    // An item preview brings no current experience, so `exp` and `maxExp` stay empty.
    ItemDevourPreview preview;
    preview.lev = in.i32();
    preview.upExp = in.utf();
    preview.qian = in.i32();
    preview.depict = in.utf();
    return preview;
}

ItemDevourResult ItemDevourResult::read(GBytesArray& in) {
    ItemDevourResult result;
    result.lev = in.i32();
    result.exp = in.utf();
    result.maxExp = in.utf();
    result.depict = in.utf();
    result.silverLeft = in.i32();
    result.depict1 = in.utf();
    return result;
}

KeptBonus KeptBonus::read(GBytesArray& in) {
    return {.tiLi1 = in.i32(), .wuLi1 = in.i32(), .zhiLi1 = in.i32()};
}

PendingRoll PendingRoll::read(GBytesArray& in) {
    return {.tiLi2 = in.i32(), .wuLi2 = in.i32(), .zhiLi2 = in.i32(), .isPeiyang = in.boolean()};
}

CultivationRecord CultivationRecord::read(GBytesArray& in) {
    CultivationRecord record;
    // The list is the message's order: thirteen numbers, from `useNum` to the caps. The base
    // readers do not fit, because `PendingRoll::read` takes the flag right after the roll, while
    // here the three caps come between.
    for (int* field :
         {&record.useNum, &record.curNum, &record.money, &record.yuanBao, &record.tiLi1, &record.wuLi1, &record.zhiLi1,
          &record.tiLi2, &record.wuLi2, &record.zhiLi2, &record.tiLi3, &record.wuLi3, &record.zhiLi3}) {
        *field = in.i32();
    }
    record.isPeiyang = in.boolean();
    return record;
}

CultivationRollRecord CultivationRollRecord::read(GBytesArray& in) {
    return {.curNum = in.i32(), .roll = PendingRoll::read(in), .balance = in.i32()};
}

CultivationSaveRecord CultivationSaveRecord::read(GBytesArray& in) {
    return {.kept = KeptBonus::read(in), .roll = PendingRoll::read(in)};
}

}  // namespace talvero
