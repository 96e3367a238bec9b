#pragma once

#include "display/rich_text.h"
#include "platform/geometry.h"

namespace talvero {

enum class TextAlign { Left, Centre, Right };

/// Where each character of a text stands, in design pixels.
struct TextLayout {
    struct Line {
        std::size_t begin = 0, end = 0;
        double top = 0, height = 0, baseline = 0, left = 0, width = 0;
    };

    /// Breaks lines where Chinese and Latin typesetting allow; without a `wrapWidth` only at line feeds.
    TextLayout(StyledText styled, const TextFormat& emptyFormat, std::optional<double> wrapWidth, TextAlign align);
    TextLayout() = default;

    /// The place of a caret before the character `index`.
    Rect caretAt(std::size_t index) const;
    std::size_t indexNear(Point point) const;
    Pixels paint(const Line& line, double scale) const;

    StyledText text;
    /// Each character's distance from the start of its line.
    std::vector<double> offsets;
    /// Never empty once laid out.
    std::vector<Line> lines;
    Size size;
};

}  // namespace talvero
