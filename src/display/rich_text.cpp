/*
 * Turns plain text or simple markup into a list of characters that each carry their own size and
 * colour. The parser alternates between a run of text, which is unescaped and appended in the
 * current format, and a tag, which changes that format or adds a line break. Nested font tags are
 * kept on a stack.
 */
#include "display/rich_text.h"

#include <algorithm>
#include <charconv>

#include "platform/numbers.h"
#include "platform/unicode.h"

namespace talvero {
namespace {

constexpr int kLargestSize = 127;
constexpr std::pair<std::string_view, char> kEntities[] = {{"&lt;", '<'},   {"&gt;", '>'},    {"&amp;", '&'},
                                                           {"&quot;", '"'}, {"&apos;", '\''}, {"&nbsp;", ' '}};

void append(StyledText& styled, std::string_view text, const TextFormat& format) {
    char32_t previous = 0;
    for (const char32_t character : toCharacters(text)) {
        // A carriage return becomes a line break and a line feed right after it is dropped, so
        // both "\r\n" and a lone "\r" give one break.
        if (character != '\n' || previous != '\r') styled.push_back({character == '\r' ? U'\n' : character, format});
        previous = character;
    }
}

// Goes through the text once and does not read its own output again: "&amp;lt;" yields "&lt;", not
// "<". An unknown entity stays as written.
std::string unescaped(std::string_view text) {
    std::string result;
    while (!text.empty()) {
        const auto* entity = std::find_if(std::begin(kEntities), std::end(kEntities),
                                          [&](const auto& known) { return text.starts_with(known.first); });
        const bool found = entity != std::end(kEntities);
        result += found ? entity->second : text.front();
        text.remove_prefix(found ? entity->first.size() : 1);
    }
    return result;
}

// The result is a view into the tag and is empty when the name is missing. From "font
// color='#ff0000'" it skips the equals sign, quote and hash and returns "ff0000".
std::string_view attribute(std::string_view tag, std::string_view name) {
    const std::size_t at = tag.find(name);
    const std::size_t start = at == tag.npos ? at : tag.find_first_not_of(" ='\"#", at + name.size());
    if (start == tag.npos) return {};
    return tag.substr(start, tag.find_first_of(" '\"", start) - start);
}

TextFormat restyled(TextFormat format, std::string_view fontTag) {
    std::string_view colour = attribute(fontTag, "color");
    // The number parser accepts no such prefix: it would stop after the 0 and give black.
    if (colour.starts_with("0x")) colour.remove_prefix(2);
    // Without a hex digit the parse fails and leaves the inherited colour in place.
    std::from_chars(colour.data(), colour.data() + colour.size(), format.colour, 16);
    format.colour &= kWhite;
    // A missing or unreadable size keeps the inherited one, and 500 is cut to 127.
    format.size = std::clamp(parseNumber(attribute(fontTag, "size")).value_or(format.size), 1, kLargestSize);
    return format;
}

std::string lowerCase(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    return lower;
}

}  // namespace

StyledText plainText(std::string_view text, const TextFormat& format) {
    StyledText styled;
    append(styled, text, format);
    return styled;
}

StyledText parseMarkup(std::string_view markup, const TextFormat& format) {
    StyledText styled;
    // The base format stays at the bottom, so a stray closing tag does nothing and there is always
    // a current format.
    std::vector<TextFormat> open{format};
    while (!markup.empty()) {
        const std::size_t start = markup.find('<');
        const std::size_t end = start == markup.npos ? start : markup.find('>', start);
        // If no ">" follows, the rest is text, its "<" included.
        append(styled, unescaped(markup.substr(0, end == markup.npos ? end : start)), open.back());
        if (end == markup.npos) break;

        const std::string tag = lowerCase(markup.substr(start + 1, end - start - 1));
        if (tag.starts_with("font")) open.push_back(restyled(open.back(), tag));
        if (tag.starts_with("/font") && open.size() > 1) open.pop_back();
        if (tag.starts_with("br")) styled.push_back({'\n', open.back()});
        markup.remove_prefix(end + 1);
    }
    return styled;
}

std::string escapeMarkup(std::string_view text) {
    std::string escaped;
    // Going byte by byte is sound in UTF-8, where these three characters never occur inside a
    // longer sequence.
    for (const char c : text) {
        switch (c) {
            case '<': escaped += "&lt;"; break;
            case '>': escaped += "&gt;"; break;
            case '&': escaped += "&amp;"; break;
            default: escaped += c;
        }
    }
    return escaped;
}

}  // namespace talvero
