/*
 * Plays the client by weighted chance. act() performs one action and lets time pass,
 * tapSomething() picks a target, and findWayHome() works its way back to the home screen. Buttons
 * are surveyed anew for each choice, and the tries counted in tried_ steer it towards controls
 * that have been used less.
 */
#include "fuzz/monkey.h"

#include <fmt/format.h>

#include "core/scene.h"
#include "core/util.h"
#include "widgets/buttons.h"

namespace talvero {
namespace {

const std::string kTypings[] = {"岚", "青石", "<font size='90'>&", "1", " ", "\xff\xfe", std::string(300, 'W'), "🐉·\t"};

DisplayObject& objectAt(Point point) {
    Scene& scene = Scene::getInstance();
    return scene.stage.objectAt(scene.root.localToGlobal(point));
}

/// Those that nothing covers.
std::vector<SeenButton> reachableButtons() {
    std::vector<SeenButton> buttons = Survey::take().buttons;
    std::erase_if(buttons, [](const SeenButton& seen) {
        // The centre is hit-tested, and what lies there must be a button with the same picture, so
        // a window on top rules the button out.
        const auto* hit = dynamic_cast<const TwoLookButton*>(&objectAt(seen.inView.centre()));
        return !hit || hit->pictureUrl() != seen.picture;
    });
    return buttons;
}

bool canTap(std::string_view picture) {
    const std::vector<SeenButton> buttons = reachableButtons();
    return std::any_of(buttons.begin(), buttons.end(),
                       [=](const SeenButton& seen) { return seen.picture == iconUrl(picture); });
}

/// The same for the same control whenever it is shown again.
std::string nameOfControlAt(Point point) {
    const DisplayObject& object = objectAt(point);
    if (const auto* button = dynamic_cast<const GSimpleButton*>(&object))
        return button->pictureUrl() + button->getButtonText();
    const Rect place = object.stageBounds();
    // For a tab button the touched column counts, so that distant spots on it get different names.
    // Rounding to steps of 100 and 200 often lets a control that moved a little keep its name.
    const double column = dynamic_cast<const GTabButton*>(&object) ? point.x : place.x;
    return fmt::format("{} {:.0f} {:.0f}", typeid(object).name(), column / 100, place.y / 200);
}

}  // namespace

Point Monkey::anywhere() {
    const int x = below(AppConfig::AppW);
    return {x, below(AppConfig::AppH)};
}

void Monkey::act() {
    // Of 1000 rolls, 780 tap a chosen control, 60 tap blindly, 70 drag, 82 wait, 5 press back and
    // 3 drop the connection. While an input has the focus, the even ones type instead.
    const int roll = below(1000);
    if (Scene::getInstance().stage.focus() && roll % 2 == 0) {
        driver_.type(kTypings[below(std::size(kTypings))]);
    } else if (roll < 780) {
        tapSomething();
    } else if (roll < 840) {
        driver_.tap(anywhere());
    } else if (roll < 910) {
        const Point from = anywhere();
        driver_.drag(from, anywhere());
    } else if (roll < 992) {
        driver_.wait(Millis(below(4000)));
    } else if (roll < 997) {
        driver_.press(Key::Back);
        driver_.tapText("取消");
    } else if (driver_.sandbox()) {
        driver_.sandbox()->dropConnection();
    }
    // A hero needs a while to walk anywhere; elsewhere the next tap often comes within the same frame.
    driver_.wait(Millis(currentScreenName() == "HomeView" ? below(3000) : below(3) * below(150)));
    screens_.insert(currentScreenName());
}

void Monkey::tapSomething() {
    constexpr int kBlindGuesses = 10;
    std::vector<Point> choices;
    for (const SeenButton& seen : reachableButtons()) choices.push_back(seen.inView.centre());
    for (int i = 0; i < kBlindGuesses; ++i) choices.push_back(anywhere());

    // Each choice draws a waiting time that grows with its tries; the shortest wins.
    const std::string screen = currentScreenName();
    // The pointer into the map stays valid, as std::map does not move its entries when it grows.
    // The blind guesses ensure that there is a choice, so the pointer is set after the loop.
    std::tuple<double, Point, int*> best{HUGE_VAL, {}, nullptr};
    for (const Point point : choices) {
        int& tries = tried_[screen + nameOfControlAt(point)];
        // An untried control draws 200 to 1199. One with five tries draws at least 6 * 200 = 1200
        // and cannot beat it.
        const double wait = (tries + 1.0) * (below(1000) + 200);
        if (wait < std::get<0>(best)) best = {wait, point, &tries};
    }
    ++*std::get<2>(best);
    driver_.tap(std::get<1>(best));
}

bool Monkey::tapWayOut() {
    std::vector<SeenButton> ways = reachableButtons();
    std::erase_if(ways, [](const SeenButton& seen) {
        const auto is = [&](std::string_view name) { return seen.label == name || seen.picture == iconUrl(name); };
        return !(is("66.png") || is("56.png") || is("30.png") || is("33.png") || is("关闭") || is("取消") ||
                 is("跳过"));
    });
    if (!ways.empty()) driver_.tap(ways[below(static_cast<int>(ways.size()))].inView.centre());
    return !ways.empty();
}

bool Monkey::findWayHome() {
    constexpr int kPatience = 600;
    for (int step = 0; step < kPatience; ++step) {
        // The name alone is not enough, since something may still cover the home screen's buttons.
        if (currentScreenName() == "HomeView" && canTap("53.png")) return true;
        // About one step in five taps something else even if there is a way out, which can break a
        // loop between screens.
        if (below(5) == 0 || !tapWayOut()) tapSomething();
        driver_.wait(1100ms);
    }
    return false;
}

}  // namespace talvero
