/*
 * Moves pictures across the screen and plays a result splash, both driven by timers. A sliding
 * banner passes through `slideIn`, `rest` and `slideOut`, and each of these puts its own timer in
 * `motion_`, so one phase at a time is under way. The way out starts after the rest, or on
 * `release` when the banner is held. The splash loads three pictures together, animates them and
 * waits for a click. Both run their callback while they are still open and close afterwards.
 */
#include "game/battle/banners.h"

#include "core/app_config.h"
#include "core/sound_manager.h"
#include "core/util.h"
#include "game/battle/shock_screen.h"

namespace talvero {
namespace {

constexpr Millis kSlideStep = 25ms, kRest = 1000ms, kSplashStep = 40ms;
constexpr double kEntrySpeed = 300;
/// How far beyond the left edge a banner goes before it has gone.
constexpr double kRunOut = 400;
/// The splash's title overshoots, and settles at its full size.
constexpr auto kTitleScales = std::to_array({0.2, 0.4, 0.6, 0.8, 1.0, 1.2, 1.2, 1.1, 1.0});

}  // namespace

void SlidingBanner::init(Action callback, const std::string& url, bool isShock) {
    show({.callback = std::move(callback), .url = url, .isShock = isShock});
}

void SlidingBanner::show(Showing showing) {
    if (isOpen()) return;
    showing_ = std::move(showing);
    open();
}

void SlidingBanner::release() {
    // If the rest is not over yet, clearing `held` is enough: the timer in `rest` then finds it
    // false and starts the way out. A second release finds `held` already false and does nothing.
    if (std::exchange(showing_.held, false) && rested_) slideOut();
}

void SlidingBanner::build(Scope& ui) {
    if (showing_.picture) return slideIn(showing_.picture);
    ui.load(showing_.url, [this](const LoadFile& file) { slideIn(file.picture); });
}

void SlidingBanner::closed() {
    motion_.cancel();
    // This drops the callback too, which is why `slideOut` calls it before `close`.
    showing_ = {};
    rested_ = false;
}

void SlidingBanner::slideIn(const Picture& picture) {
    const Point centred = kSurface.centre() - picture.size().centre();
    bitmapboard = container().picture(picture).at({kSurface.w, std::trunc(centred.y)});
    motion_ = timers().every(kSlideStep, [this, showPosx = std::trunc(centred.x + restShift_)] {
        // For example, on a surface 640 wide, a picture 500 wide with no shift has its goal at 70.
        // It goes from 640 to 340, and the next step, to 40, passes the goal and is set back to
        // 70.
        const double x = bitmapboard->x() - kEntrySpeed;
        const bool arrived = x <= showPosx + 1;
        bitmapboard->setX(arrived ? showPosx : x);
        // This stands last because `rest` replaces `motion_`, the timer that is running this
        // lambda.
        if (arrived) rest();
    });
}

void SlidingBanner::rest() {
    if (showing_.isShock) ShockScreen::getInstance().shock();
    motion_ = timers().after(kRest, [this] {
        rested_ = true;
        if (!showing_.held) slideOut();
    });
}

void SlidingBanner::slideOut() {
    motion_ = timers().every(kSlideStep, [this] {
        bitmapboard->setX(bitmapboard->x() - showing_.disSpeed);
        if (bitmapboard->bounds().right() >= -kRunOut) return;
        // The banner still counts as open here, so a callback that shows this same banner again is
        // ignored.
        callIfSet(showing_.callback);
        close();
    });
}

void FightSuccsessfullUI::init(bool victory, Action callback) {
    if (isOpen()) return;
    isSuccesssfull = victory;
    backFunction = std::move(callback);
    open();
}

void FightSuccsessfullUI::build(Scope& ui) {
    const auto urls = isSuccesssfull ? std::vector{iconUrl("5.png"), iconUrl("6.png"), iconUrl("7.png")}
                                     : std::vector{iconUrl("17.png"), iconUrl("8.png"), iconUrl("15.png")};
    // The lambda takes `urls` by value, since the local vector is gone by the time the pictures
    // have loaded.
    ui.loadAll(urls, [this, &ui, urls](const std::vector<LoadFile>&) { place(ui, urls[0], urls[1], urls[2]); });
}

void FightSuccsessfullUI::place(Scope& ui, const std::string& light, const std::string& stripe,
                                const std::string& title) {
    constexpr Point kCentre{320, 380};
    ui.setMouseEnable(true, false);
    GBitmap& rays = ui.picture(light).centredAt(kCentre);
    ui.picture(stripe).at({85, 303});
    GBitmap& word = ui.picture(title).centredAt(kCentre).scaled(0);
    ui.label("请点击屏幕继续", F35).topCentreAt({kCentre.x, 600});

    ui.every(kSplashStep, [&rays, &word, step = std::size_t{0}]() mutable {
        rays.setRotation(std::fmod(rays.rotation() + 5, 360));
        // The title stops changing after the last scale, while the rays go on turning by 5 degrees
        // a step, a full turn in 72 steps.
        if (step < kTitleScales.size()) word.setScale(kTitleScales[step++]);
    });
    // Listening on the scene's root lets a click count wherever it lands, not just on the splash.
    ui.hold(Scene::getInstance().root.listen(EventType::Click, [this](Event&) { dismiss(); }));
}

void FightSuccsessfullUI::dismiss() {
    callIfSet(backFunction);
    close();
    SoundManager::getInstance().playBackGroundSound(SoundManager::kMainMusic);
}

}  // namespace talvero
