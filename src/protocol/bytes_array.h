#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace talvero {

using Bytes = std::vector<std::uint8_t>;

/// A message body: big-endian integers, and texts as a 16-bit byte length followed by UTF-8.
///
/// A read past the end marks the buffer as failed for good, so a record's reader just lists its fields and `decode`
/// throws the whole record away afterwards.
class GBytesArray {
public:
    GBytesArray() = default;
    explicit GBytesArray(Bytes bytes) : bytes_(std::move(bytes)) {}

    int i8() { return static_cast<std::int8_t>(take(1)); }
    int u8() { return static_cast<int>(take(1)); }
    int i16() { return static_cast<std::int16_t>(take(2)); }
    int u16() { return static_cast<int>(take(2)); }
    int i32() { return static_cast<std::int32_t>(take(4)); }
    bool boolean() { return take(1) != 0; }
    /// Always valid UTF-8: broken sequences become U+FFFD.
    std::string utf();

    /// `count` entries, each read by `readOne(*this)`. A negative count is an empty list.
    template <class Reader>
    auto list(int count, Reader readOne) {
        std::vector<std::invoke_result_t<Reader, GBytesArray&>> entries;
        for (int i = 0; i < count && ok(); ++i) entries.push_back(readOne(*this));
        return entries;
    }
    template <class Record>
    std::vector<Record> list(int count) {
        return list(count, &Record::read);
    }

    // Writers keep the low bits of their value.
    GBytesArray& putI8(int value) { return put(value, 1); }
    GBytesArray& putI16(int value) { return put(value, 2); }
    GBytesArray& putI32(int value) { return put(value, 4); }
    GBytesArray& putBool(bool value) { return put(value ? 1 : 0, 1); }
    /// A text of more than 65,535 bytes fails the buffer.
    GBytesArray& putUtf(std::string_view text);
    GBytesArray& putBytes(std::span<const std::uint8_t> bytes);

    bool ok() const { return !failed_; }
    /// For a reader that finds a value it cannot go on from.
    void fail() { failed_ = true; }
    std::size_t bytesAvailable() const { return bytes_.size() - position_; }
    const Bytes& bytes() const { return bytes_; }

private:
    bool has(std::size_t count);
    std::uint32_t take(std::size_t width);
    GBytesArray& put(int value, int width);

    Bytes bytes_;
    std::size_t position_ = 0;
    bool failed_ = false;
};

/// The whole record, or nothing when the body is too short for it.
template <class Record>
std::optional<Record> decode(GBytesArray& in) {
    Record record = Record::read(in);
    if (!in.ok()) return std::nullopt;
    return record;
}

/// The start of a request's body, to which its fields are appended.
inline GBytesArray request(int subCommand) {
    GBytesArray body;
    body.putI16(subCommand);
    return body;
}

/// Bodies that hold a single value.
template <auto Read>
struct ValueRecord {
    std::invoke_result_t<decltype(Read), GBytesArray&> value;

    static ValueRecord read(GBytesArray& in) { return {(in.*Read)()}; }
};
using BoolRecord = ValueRecord<&GBytesArray::boolean>;
using I8Record = ValueRecord<&GBytesArray::i8>;
using I16Record = ValueRecord<&GBytesArray::i16>;
using I32Record = ValueRecord<&GBytesArray::i32>;
using UtfRecord = ValueRecord<&GBytesArray::utf>;

}  // namespace talvero
