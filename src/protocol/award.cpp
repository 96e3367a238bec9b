/*
 * Reads awards whose layout depends on a leading type: it is read first and decides which fields
 * follow, and those without bytes stay at 0 or empty.
 */
#include "protocol/award.h"

namespace talvero {

SingleAwardRecord SingleAwardRecord::read(GBytesArray& in) {
    switch (const int type = in.i8()) {
        case AWARD_VCOIN: return {.type = type, .gold = in.i32()};
        case AWARD_MONEY: return {.type = type, .money = in.i32()};
        case AWARD_ITEM:
            return {.type = type,
                    .counts = in.i32(),
                    .itemImgID = in.i16(),
                    .itemName = in.utf(),
                    .itemQuality = in.i8(),
                    .itemCode = in.i32(),
                    .itemDesp = in.utf()};
        // Nothing more is read for an unknown type, as its layout is not known.
        default: return {.type = type};
    }
}

AwardEntryRecord AwardEntryRecord::read(GBytesArray& in) {
    AwardEntryRecord entry{.type = in.i32()};
    if (entry.type < kItem || entry.type > kExperience) return entry;
    // A pet card has picture, name, quality and num; an item adds a code before num; the other
    // kinds have num alone, 8 bytes with the type.
    if (entry.type == kItem || entry.type == kPetCard) {
        entry.imageID = in.i16();
        entry.name = in.utf();
        entry.Quality = in.i8();
    }
    if (entry.type == kItem) entry.code = in.i32();
    entry.num = in.i32();
    return entry;
}

AwardListRecord AwardListRecord::read(GBytesArray& in) {
    return {in.list<AwardEntryRecord>(in.i32())};
}

}  // namespace talvero
