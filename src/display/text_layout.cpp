/*
 * Measures a styled text once, in the constructor, and answers from the result where a caret
 * stands, which index lies near a point and how a line looks in pixels. Offsets count from the
 * start of a character's own line, so the line's left shift has to be added to get a position.
 */
#include "display/text_layout.h"

#include "platform/platform.h"
#include "platform/unicode.h"

namespace talvero {
namespace {

constexpr double kLineHeight = 1.15;
constexpr double kAscent = 0.93;

double advanceOf(const StyledCharacter& styled) {
    return platform().fonts.advance(styled.character, styled.format.size);
}

/// One past the last character of the line that starts at `begin`.
std::size_t endOfLine(const StyledText& text, const std::vector<bool>& breaks, std::size_t begin,
                      std::optional<double> width) {
    double x = 0;
    std::size_t lastBreak = begin;
    for (std::size_t i = begin; i < text.size(); ++i) {
        // A line feed belongs to the line that it ends.
        if (text[i].character == '\n') return i + 1;
        if (!width) continue;
        x += advanceOf(text[i]);
        // With a width of 100 and 20 for each character, "aaa bbb" overflows at the second b and
        // breaks after the space, at 4. A word too long for the line is cut before the overflowing
        // character. Spaces may hang over the edge, and the first character always stays, so every
        // line makes progress.
        if (x > *width && i > begin && text[i].character != ' ') return lastBreak > begin ? lastBreak : i;
        if (breaks[i]) lastBreak = i + 1;
    }
    return text.size();
}

}  // namespace

TextLayout::TextLayout(StyledText styled, const TextFormat& emptyFormat, std::optional<double> wrapWidth,
                       TextAlign align)
    : text(std::move(styled)), offsets(text.size()) {
    // Stays empty without a wrap width; endOfLine() then never reads it.
    std::vector<bool> breaks;
    if (wrapWidth) {
        std::u32string characters;
        for (const StyledCharacter& c : text) characters += c.character;
        breaks = lineBreakOpportunities(characters);
    }

    std::size_t begin = 0;
    // Runs once even for an empty text, whose single line takes its height from emptyFormat. The
    // lookups below rely on there being a last line.
    do {
        Line line{.begin = begin, .end = endOfLine(text, breaks, begin, wrapWidth), .top = size.h};
        int largest = line.begin == line.end ? emptyFormat.size : 0;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            offsets[i] = line.width;
            line.width += advanceOf(text[i]);
            largest = std::max(largest, text[i].format.size);
        }
        line.height = std::round(largest * kLineHeight);
        line.baseline = std::round(largest * kAscent);
        size = {std::max(size.w, std::ceil(line.width)), size.h + line.height};
        lines.push_back(line);
        begin = line.end;
    } while (begin < text.size());

    const double share = align == TextAlign::Left ? 0 : align == TextAlign::Centre ? 0.5 : 1;
    // Without a wrap width the lines align within the widest one. Centred in 200, a line of 150
    // starts at 25.
    for (Line& line : lines) line.left = std::floor((wrapWidth.value_or(size.w) - line.width) * share);
}

Rect TextLayout::caretAt(std::size_t index) const {
    // The search leaves out the last line, which therefore takes any index beyond the others. An
    // index at the end of an earlier line belongs to the next one.
    const auto line = std::find_if(lines.begin(), lines.end() - 1, [&](const Line& l) { return index < l.end; });
    return {line->left + (index < line->end ? offsets[index] : line->width), line->top, 2, line->height};
}

std::size_t TextLayout::indexNear(Point point) const {
    const auto line =
        std::find_if(lines.begin(), lines.end() - 1, [&](const Line& l) { return point.y < l.top + l.height; });
    for (std::size_t i = line->begin; i < line->end; ++i) {
        // The middle of a character decides: one at 20 that is 10 wide yields its own index left
        // of 25 and a later one from there on.
        if (text[i].character == '\n' || point.x < line->left + offsets[i] + advanceOf(text[i]) / 2) return i;
    }
    return line->end;
}

Pixels TextLayout::paint(const Line& line, double scale) const {
    // Scales first and rounds once, so rounding errors do not add up along the line: an offset of
    // 10.4 at scale 2 lands on 21.
    const auto device = [scale](double design) { return static_cast<int>(std::lround(design * scale)); };
    Pixels pixels(device(line.width) + 1, device(line.height) + 1);
    for (std::size_t i = line.begin; i < line.end && device(offsets[i]) < pixels.width; ++i) {
        const auto& [character, format] = text[i];
        platform().fonts.paint(pixels, character, device(format.size), format.colour, device(offsets[i]),
                               device(line.baseline));
    }
    return pixels;
}

}  // namespace talvero
