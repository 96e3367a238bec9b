/*
 * Shows plain or marked-up text and does its costly work late. Setters drop the cached layout and
 * line pictures through restyle; layout() rebuilds the former when text, bounds or drawing next
 * need it, and drawContent makes the latter line by line. The gutter surrounds the text on all
 * sides and is part of the bounds.
 */
#include "display/text_field.h"

#include <utility>

#include "display/stage.h"
#include "platform/unicode.h"

namespace talvero {

TextField::TextField(std::string_view text, const TextFormat& format) : source_(text), format_(format) {
    // Taps pass through a text to whatever lies beneath, unless onTap or a caller enables it.
    setMouseEnabled(false);
}

// Gives the characters as laid out, so tags are gone and entities are resolved.
std::string TextField::text() const {
    std::u32string characters;
    for (const StyledCharacter& styled : layout().text) characters += styled.character;
    return toUtf8(characters);
}

void TextField::setSource(std::string_view source, bool isMarkup) {
    if (source_ == source && isMarkup_ == isMarkup) return;
    source_ = source;
    isMarkup_ = isMarkup;
    restyle();
}

void TextField::setFormat(const TextFormat& format) {
    if (std::exchange(format_, format) != format) restyle();
}

void TextField::setWrapWidth(std::optional<double> width, TextAlign align) {
    wrapWidth_ = width;
    align_ = align;
    restyle();
}

void TextField::setMaxWidth(double width) {
    maxWidth_ = width;
    restyle();
}

void TextField::restyle() {
    layout_.reset();
    // The pictures match the old layout line by line and would show stale text under the new one.
    linePictures_.clear();
    invalidate();
}

const TextLayout& TextField::layout() const {
    if (layout_) return *layout_;
    const auto inner = wrapWidth_ ? std::optional(*wrapWidth_ - 2 * kGutter) : std::nullopt;
    TextLayout laid(isMarkup_ ? parseMarkup(source_, format_) : plainText(source_, format_), format_, inner, align_);
    if (maxWidth_ && laid.size.w > *maxWidth_ - 2 * kGutter && laid.size.w > 0) {
        constexpr int kSmallestLegible = 12;
        // With 200 of room and a text 250 wide the factor is 0.8, so size 24 becomes 19. The floor
        // on the size means that a very long text can still exceed the maximum.
        const double factor = (*maxWidth_ - 2 * kGutter) / laid.size.w;
        for (StyledCharacter& c : laid.text)
            c.format.size = std::max(kSmallestLegible, static_cast<int>(c.format.size * factor));
        laid = TextLayout(std::move(laid.text), format_, inner, align_);
    }
    layout_ = std::make_shared<const TextLayout>(std::move(laid));
    return *layout_;
}

Rect TextField::inkBounds() const {
    Rect ink;
    for (const auto& line : layout().lines)
        ink = ink.united({line.left + kGutter, line.top + kGutter, line.width, line.height});
    return ink;
}

Rect TextField::localBounds() const {
    // A wrapped text covers its whole wrap width, even when its lines are shorter.
    return {0, 0, wrapWidth_.value_or(textSize().w + 2 * kGutter), textSize().h + 2 * kGutter};
}

void TextField::drawContent(Renderer& renderer, const DrawState& state) {
    // Painted at the window's resolution; the object's own scale, which may be animated, only stretches the result.
    const Stage* root = stage();
    const double scale = root ? root->textScale() : 1;
    const std::vector<TextLayout::Line>& lines = layout().lines;
    // Pictures painted for another window scale would look blurred or waste detail, so they are
    // made again.
    if (std::exchange(paintedScale_, scale) != scale) linePictures_.clear();
    linePictures_.resize(lines.size());

    for (std::size_t i = 0; i < lines.size(); ++i) {
        const TextLayout::Line& line = lines[i];
        const Point origin{line.left + kGutter, line.top + kGutter};
        // Lines outside the clip get no picture until they come into view, which keeps long
        // scrolled texts cheap.
        if (state.matrix.apply(Rect(origin, {line.width, line.height})).intersected(state.clip).empty()) continue;
        Picture& picture = linePictures_[i];
        if (!picture) {
            picture = Picture({std::round(line.width * scale) + 1, std::round(line.height * scale) + 1},
                              [laid = layout_, i, scale] { return laid->paint(laid->lines[i], scale); });
        }
        drawPicture(renderer, state, picture, {origin, {picture.width() / scale, picture.height() / scale}}, true);
    }
}

}  // namespace talvero
