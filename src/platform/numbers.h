#pragma once

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

namespace talvero {

/// The number that `text` spells, blanks around it aside; nothing when it spells none or one out of range.
template <class Number = int>
std::optional<Number> parseNumber(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return std::nullopt;
    const char* end = text.data() + text.find_last_not_of(" \t\r\n") + 1;
    Number value{};
    const auto result = std::from_chars(text.data() + first, end, value);
    if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
    return value;
}

/// The pieces between separators; an empty text is one empty piece.
inline std::vector<std::string_view> split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t at; (at = text.find(separator)) != std::string_view::npos;) {
        pieces.push_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    pieces.push_back(text);
    return pieces;
}

/// The unsigned number of `width` bytes at `at`, most significant first; bytes past the end count as missing.
inline std::uint32_t bigEndianAt(std::string_view bytes, std::size_t at, std::size_t width = 4) {
    std::uint32_t value = 0;
    for (const char byte : bytes.substr(std::min(at, bytes.size()), width))
        value = value << 8 | static_cast<std::uint8_t>(byte);
    return value;
}

/// Narrows the result of arithmetic on server numbers without wrapping.
constexpr int saturate(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

/// `part / whole`, or 0 for a whole of zero or less.
constexpr double ratio(double part, double whole) {
    return whole > 0 ? part / whole : 0;
}

}  // namespace talvero
