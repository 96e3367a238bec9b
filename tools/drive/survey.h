#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"

namespace talvero {

// Areas are in design pixels.

struct SeenText {
    /// Without markup.
    std::string text;
    Rect area;
    /// The part of `area` that no clip or edge of the screen takes away.
    Rect inView;
    bool editable = false;
    /// Some of its glyphs are cut off.
    bool clipped = false;
};

struct SeenButton {
    std::string picture, label;
    Rect area, inView;
};

/// What the display list shows, from the bottom to the top.
struct Survey {
    std::vector<SeenText> texts;
    std::vector<SeenButton> buttons;
    /// The paths of the pictures that were loaded by path.
    std::vector<std::string> pictures;

    static Survey take();
};

/// The visible buttons with this label or short picture name, the topmost first.
std::vector<SeenButton> buttonsCalled(std::string_view name);

/// The class name of the current screen; empty when there is none.
std::string currentScreenName();

}  // namespace talvero
