#pragma once

#include <map>
#include <random>
#include <set>

#include "drive/driver.h"

namespace talvero {

/// Plays at random from a seed, with a taste for controls that it has not tried yet. It never quits the game.
class Monkey {
public:
    Monkey(Driver& driver, unsigned seed) : driver_(driver), random_(seed) {}

    /// One tap, drag, typed text, pause, back key or dropped connection.
    void act();
    void tapSomething();
    /// Tries the ways out until the home screen takes taps again; false when it is stuck.
    bool findWayHome();

    const std::set<std::string>& screensSeen() const { return screens_; }

private:
    int below(int limit) { return static_cast<int>(random_() % static_cast<unsigned>(limit)); }
    Point anywhere();
    bool tapWayOut();

    Driver& driver_;
    std::mt19937 random_;
    std::map<std::string, int> tried_;
    std::set<std::string> screens_;
};

}  // namespace talvero
