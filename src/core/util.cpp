/*
 * Builds resource paths, time strings, shortened texts and stretched frame pictures, and runs two
 * timed animations on display objects. The two animations differ only in the step function they
 * hand to animate, which repeats it on a timer until it reports the end. The connection that comes
 * back holds the running motion, so a caller has to keep it for as long as the animation should go
 * on.
 */
#include "core/util.h"

#include <fmt/format.h>

#include "core/frames.h"
#include "core/tools.h"
#include "display/display_object.h"
#include "platform/timers.h"
#include "platform/unicode.h"

namespace talvero {
namespace {

/// Calls `step` every 50 ms until it returns true, and then `done`.
Connection animate(DisplayObject& object, std::function<bool(DisplayObject&)> step, Action done) {
    struct Motion : Slot {
        Connection timer;
    };
    const auto motion = std::make_shared<Motion>();
    // The callback takes a bare pointer to the Motion because the Motion holds the timer's
    // connection; a shared pointer here could keep both alive in a cycle.
    motion->timer = timers().every(50ms, [self = motion.get(), target = Ref<DisplayObject>(object),
                                          step = std::move(step), done = std::move(done)] {
        // When the target is gone, the step is skipped and the timer is cancelled below, without
        // calling done.
        if (target && !step(*target)) return;
        self->spent = true;
        self->timer.cancel();
        if (target) callIfSet(done);
    });
    return Connection(motion);
}

}  // namespace

std::string iconUrl(std::string_view shortName) {
    return fmt::format("ui/game/icons/icon{}", shortName);
}

std::string roleUrl(int imageID) {
    return fmt::format("role/c{}.bpng", imageID);
}

std::string mapUrl(int mapID) {
    return fmt::format("map/map{}.jpg", mapID);
}

std::string effectUrl(int effectID) {
    return fmt::format("effect/mag{}.bswf", effectID);
}

// Hours do not wrap at a day: 90000 gives 25:00:00.
std::string Util::formatDate(int seconds) {
    return fmt::format("{:02}:{}", std::max(seconds, 0) / 3600, formatDate3(seconds));
}

std::string Util::formatDate2(int seconds) {
    seconds = std::max(seconds, 0);
    return fmt::format("{}时{}分", seconds / 3600, seconds % 3600 / 60);
}

// Whole hours drop out, so 3600 gives 00:00; formatDate relies on this when it puts the hours in
// front.
std::string Util::formatDate3(int seconds) {
    seconds = std::max(seconds, 0);
    return fmt::format("{:02}:{:02}", seconds % 3600 / 60, seconds % 60);
}

// The limit only decides whether to cut. With limit 6, kept 5 and three dots, a text of 7
// characters becomes one of 8.
std::string Util::shortened(std::string_view text, std::size_t limit, std::size_t kept, std::string_view ellipsis) {
    return characterCount(text) <= limit ? std::string(text) : firstCharacters(text, kept).append(ellipsis);
}

// Rows come before columns here: row 130 and the ten columns 140 to 149 are the bands that repeat.
Picture Util::getTopBG(double width, double height) {
    return Tools::getCurBitmapData_XY(Frames::getTopFrame0(), {width, height}, {130, 131}, {140, 150});
}

Picture Util::getTopBG1(double width, double height) {
    return Tools::getCurBitmapData_XY(Frames::getTopFrame1(), {width, height}, {150, 151}, {60, 70});
}

Connection Util::iconMove(DisplayObject& object, Point target, Action done, double speed, double acceleration) {
    const Point way = target - object.position();
    // An object already at its target has no direction; the zero vector avoids a division by zero,
    // and the first step then ends the motion.
    const Point direction = way.length() > 0 ? way * (1 / way.length()) : Point{};
    const auto step = [=](DisplayObject& moving) mutable {
        // The speed lives in the lambda's own copy and grows before each move: with the defaults
        // the steps are 5.8, 10.8, 15.8 and so on.
        speed += acceleration;
        // An axis that has come close snaps to the target; so does one that has shot past it.
        const auto along = [&](double from, double to, double share) {
            constexpr double kSnapDistance = 50;
            const double next = from + share * speed;
            // Returning the target's own value makes the exact comparison below work. With a
            // positive speed, an axis that arrives first stays put, since its next move would
            // overshoot and snap back.
            return std::abs(to - next) <= kSnapDistance || (to - next) * share <= 0 ? to : next;
        };
        moving.setPosition({along(moving.x(), target.x, direction.x), along(moving.y(), target.y, direction.y)});
        return moving.position() == target;
    };
    return animate(object, step, std::move(done));
}

Connection Util::iconAlpha(DisplayObject& object, double step, Action done) {
    const auto fade = [step](DisplayObject& fading) {
        fading.setAlpha(fading.alpha() - step);
        // Repeated subtraction leaves rounding residue: ten steps of 0.1 from 1 end slightly above
        // 0, and an exact test would cost another tick.
        return fading.alpha() <= 1e-9;
    };
    return animate(object, fade, std::move(done));
}

}  // namespace talvero
