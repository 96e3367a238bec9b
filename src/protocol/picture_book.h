/*
 * Decodes the picture book, a 32-bit count and that many creatures.
 */
#pragma once

#include <string>
#include <vector>

#include "protocol/bytes_array.h"

namespace talvero {

struct PictureBookRecord {
    int code = 0;
    std::string name;
    int quality = 0;
    int imageID = 0;
    /// False for a creature that is drawn darkened.
    bool show = false;

    // The values go to the members by position, so the declaration order must stay the message's
    // order.
    static PictureBookRecord read(GBytesArray& in) { return {in.i32(), in.utf(), in.i8(), in.i16(), in.boolean()}; }
};

struct PictureBookList {
    std::vector<PictureBookRecord> qiShou;

    static PictureBookList read(GBytesArray& in) { return {in.list<PictureBookRecord>(in.i32())}; }
};

}  // namespace talvero
