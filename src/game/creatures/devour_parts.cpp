/*
 * Shows a devourer's experience with what a meal adds, and plays the food's flight. The gauge
 * keeps the last experience, limit and gain as numbers, because runUp receives just the final
 * values and needs the previewed ones as its start. A preview therefore comes before runUp.
 */
#include "game/creatures/devour_parts.h"

#include <numbers>

#include <fmt/format.h>

#include "platform/numbers.h"

namespace talvero {
namespace {

constexpr int kFlyEffect = 18, kBurstEffect = 25;

}  // namespace

DevourGauge::DevourGauge(Point bar, Point cost, const Picture& present, const Picture& gain)
    : bar_(add<GProgressBar>(BarStyle{.bar = present, .secondBar = gain}).at(bar)), cost_(group().at(cost)) {
    setMouseEnable(false, false);
    bar_.setPercentBar({}).barText.fitted(232);
}

void DevourGauge::show(std::string_view exp, std::string_view maxExp) {
    lastExp = experience(exp);
    lastExpMax = experience(maxExp);
    gain_ = 0;
    bar_.setPercentBar(experienceFill(exp, maxExp));
    cost_.clear();
}

void DevourGauge::preview(std::string_view exp, std::string_view gain, std::string_view maxExp, int silver) {
    show(exp, maxExp);
    // Set after show, which has just put the gain back to 0.
    gain_ = experience(gain);
    bar_.setPercentBar({.ratio = ratio(lastExp, lastExpMax),
                        .text = fmt::format("{} + {} / {}", exp, gain, maxExp),
                        .ratio2 = ratio(gain_, lastExpMax)});
    const Rect line = cost_.label(fmt::format("消耗银币 {}", silver)).fitted(230).bounds();
    cost_.icon("233.png").anchoredAt({0, 0.5}, {line.right() + 10, line.centre().y});
}

void DevourGauge::runUp(std::string_view exp, std::string_view maxExp) {
    // With 50 experience and a previewed gain of 70, the run is given 50 as its start and 120 as
    // its end.
    bar_.setPerProcessBar(lastExp, lastExp + gain_, lastExpMax, experience(maxExp), experience(exp));
    cost_.clear();
}

void playDevour(Scope& ui, const ItemSlot& devourer, const std::vector<Flight>& flights) {
    if (flights.empty()) return;
    const Ref<GMovieClip> burst = ui.animation(effectUrl(kBurstEffect)).at(devourer.position() + Point{50, 50});
    for (const Flight& flight : flights) {
        GMovieClip& clip = ui.animation(effectUrl(kFlyEffect)).at(flight.from);
        const Point heading = flight.facing - flight.from;
        // The added 90 suits a picture that points up when unturned: a heading of (0, -1) gives
        // -90 + 90 = 0.
        clip.setRotation(std::atan2(heading.y, heading.x) * 180 / std::numbers::pi + 90);
        clip.hold(Util::iconMove(clip, flight.to, [&ui, &clip, burst] {
            ui.remove(burst.get());
            ui.remove(&clip);
        }));
    }
}

}  // namespace talvero
