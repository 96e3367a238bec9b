#pragma once

#include <functional>
#include <span>

#include "drive/driver.h"

// A walk by taps through every screen, for a driver whose own sandbox has a veteran.
namespace talvero::tour {

struct Step {
    std::string name;
    /// False while what it taps has not come up; it is tried again in the next frame.
    std::function<bool(Driver&)> attempt;
};

struct Stop {
    /// The class name of the screen that the steps lead to.
    std::string_view screen;
    std::vector<Step> steps;
};

/// From the launch to the home screen, past the screens that a run shows only once.
std::span<const Stop> wayIn();
/// From the home screen through all the others and back. Every round is the same.
std::span<const Stop> round();

/// Draws every frame on the way. Returns where it got lost; nothing when it has reached each stop.
std::optional<std::string> walk(Driver& driver, std::span<const Stop> stops);
/// From the launch until this screen first shows.
std::optional<std::string> walkTo(Driver& driver, std::string_view screen);

}  // namespace talvero::tour
