/*
 * Lays out marked-up text by moving a pen over its characters. Neighbouring glyphs collect in a
 * run, which becomes one text field when a picture, a line end or the end of the text closes it.
 * Pictures become bitmaps of their own at the pen.
 */
#include "widgets/description_text.h"

#include "core/util.h"
#include "platform/platform.h"
#include "platform/unicode.h"

namespace talvero {

void ShuoMingTip::init(std::string_view text, double maxWidth) {
    constexpr double kPictureAdvance = 26, kLineHeight = 30;
    clear();
    Point pen, runStart;
    std::u32string run;
    std::optional<double> firstGlyphWidth;
    const auto endRun = [&] {
        if (!run.empty()) add<GTextField>(toUtf8(std::exchange(run, {})), F9).at(runStart);
    };

    for (const char32_t character : toCharacters(text)) {
        bool lineEnds = false;
        if (character == '#' || character == '^') {
            endRun();
            add<GBitmap>().load(iconUrl(character == '#' ? "117.png" : "118.png")).at(pen);
            pen.x += kPictureAdvance;
        } else if (character == '$') {
            // Breaks only a line that is already wider than the text's first glyph: if that is 20
            // wide, a "$" after one such glyph is ignored and after two it breaks.
            lineEnds = pen.x > firstGlyphWidth.value_or(0);
        } else if (character >= ' ') {
            const double advance = platform().fonts.advance(character, F9.size);
            if (!firstGlyphWidth) firstGlyphWidth = advance;
            if (run.empty()) runStart = pen;
            run += character;
            pen.x += advance;
        }
        if (lineEnds || pen.x > maxWidth) {
            endRun();
            pen = {0, pen.y + kLineHeight};
        }
    }
    endRun();
}

}  // namespace talvero
