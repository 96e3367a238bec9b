/*
 * Converts between UTF-8 and code points, so that text is counted and cut without splitting a
 * sequence. Broken input is repaired in toCharacters, on which validUtf8, characterCount and
 * firstCharacters rely. Counts are of code points: a base letter and a separate combining accent
 * make two.
 */
#include "platform/unicode.h"

#include <algorithm>
#include <iterator>

#include <linebreak.h>
#include <utf8cpp/utf8.h>

namespace talvero {

std::u32string toCharacters(std::string_view text) {
    constexpr char32_t kReplacement = 0xFFFD;
    std::u32string characters;
    while (!text.empty()) {
        const auto broken = utf8::find_invalid(text.begin(), text.end());
        // The unchecked conversion is enough, since find_invalid has just accepted everything
        // before broken.
        utf8::unchecked::utf8to32(text.begin(), broken, std::back_inserter(characters));
        if (broken == text.end()) break;
        characters += kReplacement;
        // One mark stands for the bad byte and the continuation bytes after it: E4 BD 41 gives
        // U+FFFD and then A.
        text.remove_prefix(broken - text.begin() + 1);
        while (!text.empty() && (text.front() & 0xC0) == 0x80) text.remove_prefix(1);
    }
    return characters;
}

std::string toUtf8(std::u32string_view characters) {
    std::string text;
    utf8::unchecked::utf32to8(characters.begin(), characters.end(), std::back_inserter(text));
    return text;
}

std::string validUtf8(std::string_view text) {
    return utf8::is_valid(text.begin(), text.end()) ? std::string(text) : toUtf8(toCharacters(text));
}

std::size_t characterCount(std::string_view text) {
    return toCharacters(text).size();
}

std::string firstCharacters(std::string_view text, std::size_t count) {
    return toUtf8(toCharacters(text).substr(0, count));
}

std::vector<bool> lineBreakOpportunities(std::u32string_view characters) {
    // The line breaker takes U+FFFF for the end of its text, and then fails an assertion.
    constexpr char32_t kItsEndMark = 0xFFFF, kReplacement = 0xFFFD;
    std::vector<utf32_t> points(characters.begin(), characters.end());
    // Replaced one for one, so the result keeps an entry for each character passed in.
    std::ranges::replace(points, kItsEndMark, kReplacement);
    std::vector<char> kinds(points.size());
    if (!points.empty()) set_linebreaks_utf32(points.data(), points.size(), "zh", kinds.data());
    std::vector<bool> allowed;
    allowed.reserve(kinds.size());
    for (const char kind : kinds) allowed.push_back(kind == LINEBREAK_ALLOWBREAK || kind == LINEBREAK_MUSTBREAK);
    return allowed;
}

}  // namespace talvero
