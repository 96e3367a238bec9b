#pragma once

#include "core/singleton.h"
#include "platform/signal.h"

namespace talvero {

/// What opens by itself once a run: the login reward if one is waiting, and then the activity list.
class HomeGreeting : public Singleton<HomeGreeting> {
public:
    /// The home screen has opened.
    void begin();
    /// The server has said whether a login reward is waiting.
    static void checked(bool rewardWaits);
    /// Asks for the activity list, which then closes to the home screen. False when it has been seen in this run.
    static bool offerActivities();

private:
    /// It runs on when the player leaves the home screen.
    Connection check_;
};

}  // namespace talvero
