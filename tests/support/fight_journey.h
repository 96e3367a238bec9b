#pragma once

#include "support/journey.h"

namespace talvero {

/// For features that start fights which may be skipped.
class FightJourney : public Journey {
protected:
    /// From the request for a fight to its result screen.
    void skipFight() {
        waitForScreen("FightView");
        waitUntil([this] {
            if (seesButton("27.png")) tapButton("跳过");
            return static_cast<bool>(sees("请点击屏幕继续"));
        });
        tap({320, 480});
        waitForScreen("FightAccountView");
    }

    void leaveResult() { tapButton("44.png"); }
};

}  // namespace talvero
