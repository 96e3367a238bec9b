/*
 * Plays the intro as a small state machine driven by one 80 ms timer. Lines fade in one at a time,
 * a pause of a second follows, and then text and background fade together until the popup closes.
 */
#include "game/login/begin_space.h"

#include "core/app_config.h"
#include "core/frames.h"

namespace talvero {
namespace {

constexpr const char* kLines[] = {"这个世界或许真的存在传说",
                                  "创造传说的英雄早已故去",
                                  "英雄的力量却遗留在代表他们的古老物品里",
                                  "现在，触摸这些古老物品的人",
                                  "会被英雄们的灵魂寄宿，获得神奇的力量",
                                  "成为",
                                  "岚珀纪"};

/// Returns the new opacity.
double fade(DisplayObject& object, double step) {
    object.setAlpha(std::clamp(object.alpha() + step, 0.0, 1.0));
    return object.alpha();
}

}  // namespace

void BeginSpace::init() {
    if (!isOpen()) open();
}

void BeginSpace::build(Scope& ui) {
    black_ = ui.picture(Frames::getBlack()).sized(kSurface);
    desp.clear();
    for (const char* line : kLines) {
        const bool last = desp.size() + 1 == std::size(kLines);
        // The size is read before the line is added, so the first line stands at 200 and the
        // seventh at 440.
        desp.emplace_back(ui.label(line, last ? F27 : F3).topCentreAt({320, 200 + 40 * desp.size()}))->setAlpha(0);
    }
    // The same object serves every opening, so progress starts afresh here.
    index = 0;
    state = State::FadingIn;
    ui.every(80ms, [this] {
        if (state == State::FadingIn) fadeIn();
        if (state == State::FadingOut) fadeOut();
    });
}

void BeginSpace::fadeIn() {
    if (index == desp.size()) {
        state = State::Waiting;
        container().after(1000ms, [this] { state = State::FadingOut; });
    } else if (fade(*desp[index], 0.05) >= 1) {
        ++index;
    }
}

void BeginSpace::fadeOut() {
    // The text is gone after three ticks, while the black needs about 25, or two seconds.
    for (const auto& line : desp) fade(*line, -0.4);
    if (fade(*black_, -0.04) <= 0) close();
}

}  // namespace talvero
