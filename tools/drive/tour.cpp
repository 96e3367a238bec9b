/*
 * Carries out the stops of a tour. For each stop it tries the steps in order, one attempt a frame
 * until it succeeds, then waits for the screen's name to match and plays a few more frames. The
 * first wait that runs out ends the walk with a description of what was on screen.
 */
#include "drive/tour.h"

#include <fmt/format.h>

#include "core/scene.h"

namespace talvero::tour {
namespace {

constexpr Millis kPatience = 30s;
/// Lets a screen that has just opened finish moving.
constexpr Millis kLook = 200ms;

void playFrame(Driver& driver) {
    driver.wait(Scene::kFrame);
    driver.client().draw(driver.renderer());
}

// The condition may itself tap, so it is tested once before each frame and not again after it
// holds. The limit is in the client's time, not real time.
bool playUntil(Driver& driver, const std::function<bool()>& done) {
    for (const Millis limit = timers().now() + kPatience; !done(); playFrame(driver)) {
        if (timers().now() > limit) return false;
    }
    return true;
}

std::string lost(const Stop& stop, std::string_view missing) {
    std::vector<std::string> texts;
    for (SeenText& seen : Survey::take().texts) texts.push_back(std::move(seen.text));
    return fmt::format("on the way to {}: no {} on {}, which shows {}", stop.screen, missing, currentScreenName(),
                       fmt::join(texts, " | "));
}

}  // namespace

std::optional<std::string> walk(Driver& driver, std::span<const Stop> stops) {
    for (const Stop& stop : stops) {
        for (const Step& step : stop.steps) {
            if (!playUntil(driver, [&] { return step.attempt(driver); })) return lost(stop, step.name);
        }
        if (!playUntil(driver, [&] { return currentScreenName() == stop.screen; })) return lost(stop, "change");
        for (Millis looked = 0ms; looked < kLook; looked += Scene::kFrame) playFrame(driver);
    }
    return std::nullopt;
}

std::optional<std::string> walkTo(Driver& driver, std::string_view screen) {
    // The round starts from the home screen, so the whole way in comes first. For "PackUIView"
    // that means all of wayIn, then the first seven stops of the round.
    for (const std::span<const Stop> stops : {wayIn(), round()}) {
        const auto stop = std::ranges::find(stops, screen, &Stop::screen);
        // One past the stop found, so that the walk includes it.
        if (stop != stops.end()) return walk(driver, {stops.begin(), stop + 1});
        if (auto error = walk(driver, stops)) return error;
    }
    return fmt::format("the tour does not stop at {}", screen);
}

}  // namespace talvero::tour
