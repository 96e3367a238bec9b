#pragma once

#include "protocol/bytes_array.h"

namespace talvero {

/// A body that is a 32-bit count and that many records.
template <class Record>
struct ListRecord {
    std::vector<Record> entries;

    static ListRecord read(GBytesArray& in) { return {in.list<Record>(in.i32())}; }
};

}  // namespace talvero
