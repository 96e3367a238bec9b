/*
 * Fits message text to the field that shows it, counting in characters and not in bytes so that no
 * UTF-8 sequence is cut apart.
 */
#include "game/social/message_text.h"

#include "display/text_field.h"
#include "platform/unicode.h"

namespace talvero {

std::string onOneLine(std::string_view text) {
    std::u32string characters = toCharacters(text);
    const auto breaksLine = [](char32_t c) { return c < U' ' || c == U'\u0085' || c == U'\u2028' || c == U'\u2029'; };
    std::replace_if(characters.begin(), characters.end(), breaksLine, U' ');
    return toUtf8(characters);
}

std::string abridged(std::string_view prefix, std::string_view text, const TextFormat& format, double fieldWidth,
                     std::size_t lines) {
    constexpr std::size_t kRoomForDots = 2;
    std::string whole = std::string(prefix).append(text);
    const TextLayout layout(plainText(whole, format), format, fieldWidth - 2 * TextField::kGutter, TextAlign::Left);
    if (layout.lines.size() <= lines) return whole;
    // If the last allowed line ends at character 20, the first 18 are kept and the dots follow.
    // The maximum keeps the prefix whole and the subtraction from going below zero. `lines` has to
    // be at least 1.
    const std::size_t end = std::max(layout.lines[lines - 1].end, characterCount(prefix) + kRoomForDots);
    return firstCharacters(whole, end - kRoomForDots) + "...";
}

}  // namespace talvero
