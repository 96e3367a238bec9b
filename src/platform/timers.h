#pragma once

#include <chrono>
#include <map>
#include <optional>

#include "platform/signal.h"

namespace talvero {

using Millis = std::chrono::milliseconds;
using namespace std::chrono_literals;

/// The one clock. It only moves when the main loop says so, which lets the driver run on virtual time.
class Timers {
public:
    Millis now() const { return now_; }
    Connection after(Millis delay, Action action) { return start(delay, 0ms, std::move(action)); }
    Connection every(Millis period, Action action) { return start(period, period, std::move(action)); }

    /// Moves the clock and fires what is due. A repeating timer that fell behind fires once, not in a burst.
    void advanceTo(Millis now);
    std::optional<Millis> nextDue();

private:
    struct Timer {
        Millis period;
        Callback<> callback;
    };

    Connection start(Millis delay, Millis period, Action action);

    Millis now_{0};
    std::multimap<Millis, Timer> timers_;
};

/// The running platform's clock.
Timers& timers();

}  // namespace talvero
