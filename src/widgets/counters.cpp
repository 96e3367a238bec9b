/*
 * Builds rows of small pictures, and a text that a one-second timer rewrites. The digit
 * constructors end in `layOut`, at once for a ready picture but from the load callback for an
 * address, so such a number has no children until its file arrives. Stars are added equally late,
 * while career pictures are placed at once and load on their own.
 */
#include "widgets/counters.h"

#include "core/frames.h"

namespace talvero {

CountdownLabel& CountdownLabel::start(int seconds, Action onZero) {
    // A start at 0 returns below without a new timer, so the old one has to end here.
    stop();
    left_ = std::max(seconds, 0);
    setText(wording_(left_));
    if (left_ == 0) return *this;
    ticking_ = timers().every(1s, [this, onZero = std::move(onZero)] {
        setText(wording_(--left_));
        if (left_ > 0) return;
        // Stopping after the callback would cancel a count that `onZero` itself had started.
        stop();
        callIfSet(onZero);
    });
    return *this;
}

DigitNumber::DigitNumber(const Picture& picture, const DigitStrip& strip, int value) : value_(value) {
    layOut(picture, strip);
}

DigitNumber::DigitNumber(const std::string& url, const DigitStrip& strip, int value) : value_(value) {
    load(url, [this, strip](const LoadFile& file) { layOut(file.picture, strip); });
}

DigitNumber::DigitNumber(const std::string& url, int value) : value_(value) {
    load(url, [this](const LoadFile& file) {
        DigitStrip strip{.height = static_cast<int>(file.picture.height()), .glyphs = {}};
        // A strip 200 wide gives 20 a digit, so 7 starts at 140; a remainder is dropped.
        const int width = static_cast<int>(file.picture.width()) / 10;
        for (int digit = 0; digit < 10; ++digit) strip.glyphs[digit] = {digit * width, width};
        layOut(file.picture, strip);
    });
}

DigitNumber::DigitNumber(int value) : DigitNumber(Frames::getGreenNumber(), kGreenDigits, value) {}

void DigitNumber::layOut(const Picture& picture, const DigitStrip& strip) {
    int x = 0;
    for (const char digit : std::to_string(value_)) {
        // Its index, '-' minus '0', would be negative.
        if (digit == '-') continue;
        const DigitStrip::Glyph glyph = strip.glyphs[digit - '0'];
        add<GBitmap>(picture.part({glyph.x, 0, glyph.width, strip.height})).at({x, 0});
        x += glyph.width;
    }
}

StarStrip::StarStrip(const std::string& url, int count, double gap, std::optional<Size> cell) {
    constexpr int kMostStars = 10;
    load(url, [this, count = std::min(count, kMostStars), gap, cell](const LoadFile& file) {
        const Picture star = cell ? file.picture.part({{}, *cell}) : file.picture;
        for (int i = 0; i < count; ++i) add<GBitmap>(star).at({i * (star.width() + gap), 0});
    });
}

CareerLogo::CareerLogo(int mask) {
    using namespace GameConfig;
    if (careerName(mask).empty()) return;
    for (const auto& [career, picture] :
         {std::pair{SERVER_PO, "70.png"}, {SERVER_SHA, "72.png"}, {SERVER_FA, "71.png"}}) {
        // Counts the children added so far, so a career that the mask lacks leaves no gap: the
        // first and third alone stand at 0 and 34.
        const double x = count() * kPitch;
        if (mask & career) add<GBitmap>().load(iconUrl(picture)).at({x, 0});
    }
}

}  // namespace talvero
