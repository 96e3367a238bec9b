#pragma once

#include <string_view>

#include <gtest/gtest.h>

#include "protocol/bytes_array.h"

namespace talvero {

/// Bytes written out by hand: pairs of hex digits, and 'quoted texts' that stand for their UTF-8 bytes.
/// `wire("0003 0006'火枪' ff")` is a 16-bit 3, a text with its length, and the byte 255.
Bytes wire(std::string_view notation);

/// Reads a record that must use up exactly these bytes, and checks that every shorter body is refused.
template <class Record>
Record decodeWhole(std::string_view notation) {
    const Bytes bytes = wire(notation);
    for (auto end = bytes.begin(); end != bytes.end(); ++end) {
        GBytesArray cut(Bytes(bytes.begin(), end));
        EXPECT_FALSE(decode<Record>(cut).has_value()) << "accepted a body cut to " << end - bytes.begin() << " bytes";
    }
    GBytesArray in(bytes);
    Record record = Record::read(in);
    EXPECT_TRUE(in.ok()) << "the body is too short";
    EXPECT_EQ(in.bytesAvailable(), 0u) << "bytes are left over";
    return record;
}

}  // namespace talvero
