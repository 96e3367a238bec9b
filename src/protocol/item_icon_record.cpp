/*
 * Decodes the three wire layouts of an item into one record; a layout without a count leaves
 * `counts` at 0.
 */
#include "protocol/item_icon_record.h"

namespace talvero {

ItemIconRecord ItemIconRecord::read(GBytesArray& in) {
    return {.imageID = in.i16(), .name = in.utf(), .quality = in.i8(), .code = in.i32()};
}

ItemIconRecord ItemIconRecord::readCounted(GBytesArray& in) {
    ItemIconRecord record = read(in);
    record.counts = in.i32();
    return record;
}

// Assigned one by one because designated initialisers must follow the declaration order, which
// would read the image first instead of the code.
ItemIconRecord ItemIconRecord::readCodeFirst(GBytesArray& in) {
    ItemIconRecord record;
    record.code = in.i32();
    record.name = in.utf();
    record.quality = in.i8();
    record.counts = in.i32();
    record.imageID = in.i16();
    return record;
}

}  // namespace talvero
