/*
 * Fires callbacks from a map sorted by due time, on a clock that advanceTo alone moves; nextDue
 * first drops leading timers whose callback is no longer wanted.
 */
#include "platform/timers.h"

namespace talvero {

Connection Timers::start(Millis delay, Millis period, Action action) {
    return timers_.emplace(now_ + std::max(delay, 0ms), Timer{period})->second.callback.bind(std::move(action));
}

std::optional<Millis> Timers::nextDue() {
    while (!timers_.empty() && !timers_.begin()->second.callback.wanted()) timers_.erase(timers_.begin());
    if (timers_.empty()) return std::nullopt;
    return timers_.begin()->first;
}

void Timers::advanceTo(Millis now) {
    now_ = std::max(now_, now);
    for (auto due = nextDue(); due && *due <= now_; due = nextDue()) {
        auto node = timers_.extract(timers_.begin());
        const Timer timer = node.mapped();
        if (timer.period <= 0ms) {
            timer.callback.finish();
            continue;
        }
        // Due at 100 with period 50, the next turn is 150 if the clock reads 120, but 350 if it
        // reads 300.
        node.key() = *due + timer.period > now_ ? *due + timer.period : now_ + timer.period;
        // Back in the map before the call, so the callback runs with its next turn already set.
        timers_.insert(std::move(node));
        timer.callback();
    }
}

}  // namespace talvero
