#pragma once

#include "core/frames.h"
#include "core/sprite.h"

namespace talvero {

/// The defaults are those of the large green bar.
struct BarStyle {
    Picture frame = Frames::getProgressFrame0();
    Picture bar = Frames::getGreen1();
    Picture background = Frames::getGreen0();
    Size frameSize{245, 21};
    /// Where the fill lies in the frame.
    Rect fill{3, 3, 240, 15};
    TextFormat format = F4;
    Picture secondBar = Frames::getRed0();
};

struct BarFill {
    double ratio = 0;
    std::string text;
    double textOffsetX = 0;
    /// The second bar: a pending gain behind the fill, or else an excess drawn from the start.
    double ratio2 = 0;
    bool bar2AfterBar = true;
};

class GProgressBar : public Fluent<GProgressBar, GSprite> {
public:
    explicit GProgressBar(const BarStyle& style = {});

    GProgressBar& setPercentBar(const BarFill& fill);
    /// Counts up from `last` to `cur` out of `max`, wrapping at a level-up, and ends on `result` out of `resultMax`.
    void setPerProcessBar(double last, double cur, double max, double resultMax, double result);

    /// "cur/max", without fractions or exponents.
    static std::string fraction(double cur, double max);

private:
    void showBar(double width);
    void showSecondBar(double x, double width);
    void showText(const std::string& text);

    BarStyle style_;
    double barWidth_ = 0, secondWidth_ = 0, textOffsetX_ = 0;
    GBitmap& background_;
    GBitmap& bar_;
    GBitmap& secondBar_;
    Connection filling_, pulse_;

public:
    GTextField& barText;
};

}  // namespace talvero
