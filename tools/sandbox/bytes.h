#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace talvero::sandbox {

/// Big-endian fields. Integers keep the low bits of their value.
class Writer {
public:
    Writer& i8(std::int64_t value) { return put(value, 1); }
    Writer& i16(std::int64_t value) { return put(value, 2); }
    Writer& i32(std::int64_t value) { return put(value, 4); }
    Writer& flag(bool value) { return put(value, 1); }
    Writer& utf(std::string_view text);
    /// A number that travels as decimal text.
    Writer& decimal(std::int64_t value) { return utf(std::to_string(value)); }
    Writer& append(const Writer& fields) { return raw(fields.bytes_); }
    Writer& raw(std::span<const std::uint8_t> bytes);

    const std::vector<std::uint8_t>& bytes() const { return bytes_; }

private:
    Writer& put(std::int64_t value, int width);

    std::vector<std::uint8_t> bytes_;
};

/// The fields of a request. Past the end every number is 0 and every text empty.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : rest_(bytes) {}

    int i8() { return static_cast<std::int8_t>(take(1)); }
    int u8() { return static_cast<int>(take(1)); }
    int i16() { return static_cast<std::int16_t>(take(2)); }
    int u16() { return static_cast<int>(take(2)); }
    int i32() { return static_cast<std::int32_t>(take(4)); }
    bool flag() { return take(1) != 0; }
    std::string utf();

    bool atEnd() const { return rest_.empty(); }

private:
    std::span<const std::uint8_t> next(std::size_t count);
    std::uint32_t take(std::size_t width);

    std::span<const std::uint8_t> rest_;
};

}  // namespace talvero::sandbox
