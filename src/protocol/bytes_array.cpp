/*
 * Reads and writes big-endian integers and length-prefixed texts. Reads go through has() before
 * they move position_, while writers append at the end.
 */
#include "protocol/bytes_array.h"

#include "platform/unicode.h"

namespace talvero {

bool GBytesArray::has(std::size_t count) {
    if (count > bytesAvailable()) failed_ = true;
    // Answers for the whole buffer, so after one failure even a read that would fit is refused.
    return ok();
}

std::uint32_t GBytesArray::take(std::size_t width) {
    if (!has(width)) return 0;
    std::uint32_t value = 0;
    // High byte first: 01 2C gives 1 * 256 + 44 = 300.
    for (std::size_t i = 0; i < width; ++i) value = value << 8 | bytes_[position_++];
    return value;
}

std::string GBytesArray::utf() {
    const std::size_t length = take(2);
    if (!has(length)) return {};
    const std::string_view raw(reinterpret_cast<const char*>(bytes_.data()) + position_, length);
    position_ += length;
    return validUtf8(raw);
}

GBytesArray& GBytesArray::put(int value, int width) {
    for (int shift = (width - 1) * 8; shift >= 0; shift -= 8)
        bytes_.push_back(static_cast<std::uint8_t>(value >> shift));
    return *this;
}

GBytesArray& GBytesArray::putUtf(std::string_view text) {
    // The text is still appended, so ok() has to be checked before the buffer is used.
    if (text.size() > UINT16_MAX) fail();
    putI16(static_cast<int>(text.size()));
    bytes_.insert(bytes_.end(), text.begin(), text.end());
    return *this;
}

GBytesArray& GBytesArray::putBytes(std::span<const std::uint8_t> bytes) {
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
    return *this;
}

}  // namespace talvero
