#pragma once

#include <array>

#include "core/sprite.h"
#include "core/util.h"

namespace talvero {

/// A text that counts down once a second.
class CountdownLabel : public Fluent<CountdownLabel, GTextField> {
public:
    using Wording = std::function<std::string(int secondsLeft)>;

    explicit CountdownLabel(const TextFormat& format, Wording wording = Util::formatDate)
        : Fluent("", format), wording_(std::move(wording)) {}

    /// Shows `seconds` at once, a negative number as 0. `onZero` is called by the tick that reaches 0; with nothing to
    /// count there is no tick.
    CountdownLabel& start(int seconds, Action onZero = {});
    void stop() { ticking_.cancel(); }
    int secondsLeft() const { return left_; }

private:
    Wording wording_;
    int left_ = 0;
    Connection ticking_;
};

/// Where the digits 0 to 9 lie in a strip picture.
struct DigitStrip {
    struct Glyph {
        int x, width;
    };
    int height;
    std::array<Glyph, 10> glyphs;
};

constexpr DigitStrip kGreenDigits{
    23, {{{0, 15}, {15, 12}, {27, 15}, {42, 15}, {57, 17}, {74, 15}, {89, 16}, {105, 15}, {120, 15}, {135, 14}}}};

/// A number in picture digits. A minus sign has no glyph and is left out.
class DigitNumber : public Fluent<DigitNumber, GSprite> {
public:
    DigitNumber(const Picture& picture, const DigitStrip& strip, int value);
    DigitNumber(const std::string& url, const DigitStrip& strip, int value);
    /// From a strip whose ten digits are equally wide.
    DigitNumber(const std::string& url, int value);
    /// In the green digits of ranks.
    explicit DigitNumber(int value);

    int value() const { return value_; }

private:
    void layOut(const Picture& picture, const DigitStrip& strip);

    int value_;
};

/// The same picture several times in a row, `gap` apart. With a `cell`, each copy is only that much of the picture's
/// top-left corner.
class StarStrip : public Fluent<StarStrip, GSprite> {
public:
    StarStrip(const std::string& url, int count, double gap, std::optional<Size> cell = {});
};

/// One small picture for each career of a mask; none for a mask out of range.
class CareerLogo : public Fluent<CareerLogo, GSprite> {
public:
    static constexpr double kPitch = 34;

    explicit CareerLogo(int mask);
    int count() const { return static_cast<int>(children().size()); }
};

}  // namespace talvero
