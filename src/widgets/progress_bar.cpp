/*
 * Draws a framed bar with two fills and a figure, set at once or counted up by a timer.
 * `barWidth_` and `secondWidth_` hold what is on show, and each tick moves on from them. The count
 * ends through `setPercentBar`, which cancels both timers, so a plain set in mid-count replaces
 * it.
 */
#include "widgets/progress_bar.h"

#include <fmt/format.h>

#include "core/tools.h"
#include "platform/numbers.h"
#include "widgets/alpha_controller.h"

namespace talvero {
namespace {

double share(double value) {
    return value > 0 ? std::min(value, 1.0) : 0;  // also turns NaN into 0
}

}  // namespace

GProgressBar::GProgressBar(const BarStyle& style)
    : style_(style),
      background_(add<GBitmap>(style.background).covering(style.fill)),
      bar_(add<GBitmap>(style.bar).covering(style.fill)),
      secondBar_(add<GBitmap>(style.secondBar).shown(false)),
      barText(add<GTextField>("", style.format)) {
    setMouseEnable(false, false);
    setSize(style.frameSize);
    add<GBitmap>(Tools::getCurBitmapData_X(style.frame, style.frameSize, {7, 11}));
    // The figures are taller than the bar; a light rim keeps them legible where they cross its frame.
    addChild(barText.outlined({.colour = 0xFFF4D6, .blur = 3, .strength = 8}));
    barWidth_ = style.fill.w;
}

std::string GProgressBar::fraction(double cur, double max) {
    return fmt::format("{}/{}", cur, max);
}

GProgressBar& GProgressBar::setPercentBar(const BarFill& fill) {
    filling_.cancel();
    pulse_.cancel();
    barText.setFormat(style_.format);
    // The pulse may have been cancelled while the text was half faded.
    barText.setAlpha(1);
    textOffsetX_ = fill.textOffsetX;
    showBar(std::floor(style_.fill.w * share(fill.ratio)));
    // Needs the bar drawn first, as it starts at `barWidth_`. With a fill 240 wide at x 3, ratios
    // of 0.5 and 0.25 give a bar of 120 and a second one of 60 from x 123.
    showSecondBar(style_.fill.x + (fill.bar2AfterBar ? barWidth_ : 0), std::floor(style_.fill.w * share(fill.ratio2)));
    // An empty text leaves the former figure in place.
    if (!fill.text.empty()) showText(fill.text);
    return *this;
}

void GProgressBar::setPerProcessBar(double last, double cur, double max, double resultMax, double result) {
    constexpr double kTicks = 20, kMostWraps = 10;
    const double full = style_.fill.w;
    showBar(std::floor(share(ratio(last, max)) * full));
    showSecondBar(style_.fill.x + barWidth_, secondWidth_);
    barText.setFormat(F11);
    pulse_ = AlphaController::addAlphaController(barText);

    // `cur` may exceed `max`, one wrap for each whole `max`. From 50 to 150 out of 100 on a width
    // of 240, the distance is 360 - 120 = 240, which makes 20 steps of 12.
    const double distance = std::floor(std::min(ratio(cur, max), kMostWraps) * full) - barWidth_;
    const double step = std::max(1.0, std::floor(distance / kTicks));
    filling_ = timers().every(40ms, [=, this, left = distance]() mutable {
        // Negated so that a NaN distance also ends the count, as a negative one does.
        if (!(left > 0)) {
            setPercentBar({ratio(result, resultMax), fraction(result, resultMax), textOffsetX_});
            return;
        }
        left -= step;
        // Starts again from empty just before the end: with a width of 240 at x 3, a step from 228
        // to 240 passes 237 and gives 0.
        showBar(barWidth_ + step > full - style_.fill.x ? 0 : barWidth_ + step);
        // Moving the start by as much as the width shrinks keeps the right end still while the bar
        // eats into the gain.
        showSecondBar(secondBar_.x() + step, secondWidth_ - step);
        showText(fraction(std::floor(barWidth_ / full * max), max));
    });
}

void GProgressBar::showBar(double width) {
    barWidth_ = width;
    bar_.setSize({width, style_.fill.h});
}

void GProgressBar::showSecondBar(double x, double width) {
    // Cuts the width at the fill's right edge; a start beyond that edge gives 0, which hides the
    // bar.
    secondWidth_ = std::max(0.0, std::min(width, style_.fill.right() - x));
    secondBar_.covering({x, style_.fill.y, secondWidth_, style_.fill.h}).shown(secondWidth_ > 0);
}

void GProgressBar::showText(const std::string& text) {
    barText.setText(text);
    barText.centredAt(style_.fill.centre() + Point{textOffsetX_, -1});
}

}  // namespace talvero
