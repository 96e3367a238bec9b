#pragma once

#include "display/display_object.h"
#include "display/text_layout.h"

namespace talvero {

/// A text that sizes itself to its content. It takes no input unless given a tap listener.
class TextField : public DisplayObject {
public:
    /// The margin between the field's bounds and its glyphs.
    static constexpr double kGutter = 2;

    explicit TextField(std::string_view text = {}, const TextFormat& format = {});

    /// What is shown, without markup.
    std::string text() const;
    void setText(std::string_view text) { setSource(text, false); }
    void setMarkup(std::string_view markup) { setSource(markup, true); }
    const TextFormat& format() const { return format_; }
    void setFormat(const TextFormat& format);
    /// Fixes the field's width and breaks lines to fit it; nothing turns that off again.
    void setWrapWidth(std::optional<double> width, TextAlign align = TextAlign::Left);
    /// Shrinks the type of a single line that would be wider.
    void setMaxWidth(double width);

    Size textSize() const { return layout().size; }
    std::size_t lineCount() const { return layout().lines.size(); }
    /// What the glyphs cover, in the field's own coordinates.
    Rect inkBounds() const;
    Rect localBounds() const override;

protected:
    const TextLayout& layout() const;
    void drawContent(Renderer& renderer, const DrawState& state) override;

private:
    void setSource(std::string_view source, bool isMarkup);
    void restyle();

    std::string source_;
    bool isMarkup_ = false;
    TextFormat format_;
    std::optional<double> wrapWidth_, maxWidth_;
    TextAlign align_ = TextAlign::Left;
    mutable std::shared_ptr<const TextLayout> layout_;
    /// One for each line, painted when it first comes into view.
    std::vector<Picture> linePictures_;
    double paintedScale_ = 0;
};

}  // namespace talvero
