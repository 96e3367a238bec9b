/*
 * Writes and reads the big-endian fields of messages. Writer appends to a growing buffer; Reader
 * moves a view along bytes that it does not own, so they must outlive it.
 */
#include "sandbox/bytes.h"

#include <algorithm>

namespace talvero::sandbox {

Writer& Writer::utf(std::string_view text) {
    // The length counts bytes, not characters.
    i16(std::ssize(text));
    bytes_.insert(bytes_.end(), text.begin(), text.end());
    return *this;
}

Writer& Writer::raw(std::span<const std::uint8_t> bytes) {
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
    return *this;
}

// Highest byte first: 258 in two bytes becomes 1, then 2.
Writer& Writer::put(std::int64_t value, int width) {
    while (width-- > 0) bytes_.push_back(static_cast<std::uint8_t>(value >> (8 * width)));
    return *this;
}

std::string Reader::utf() {
    const auto text = next(take(2));
    return {text.begin(), text.end()};
}

std::span<const std::uint8_t> Reader::next(std::size_t count) {
    const auto taken = rest_.first(count <= rest_.size() ? count : 0);
    // A field cut short uses up the rest, so later reads give 0 too.
    rest_ = rest_.subspan(std::min(count, rest_.size()));
    return taken;
}

std::uint32_t Reader::take(std::size_t width) {
    std::uint32_t value = 0;
    for (const std::uint8_t byte : next(width)) value = value << 8 | byte;
    return value;
}

}  // namespace talvero::sandbox
