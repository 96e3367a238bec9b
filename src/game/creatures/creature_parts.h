#pragma once

// Small pieces that the creature screens have in common.

#include "core/util.h"
#include "widgets/item_slot.h"
#include "widgets/progress_bar.h"
#include "widgets/screen.h"

namespace talvero {

/// A screen with buttons of its own along the bottom, where the top bar's would lie.
class CreatureScreen : public Screen {
protected:
    static constexpr Rect kInnerFrame{24, 280, 590, 588};
    static constexpr Point kContent{33, 290};
    static constexpr double kButtonRow = 885;

    void entered() override;
    static void addHelpButton(Scope& ui, Action showHelp);
};

/// "title · name", or whichever of the two there is.
std::string fullName(const std::string& title, const std::string& name);

/// "lv" and a level.
std::string levelText(int level);

/// A quiet caption with its value beside it.
GTextField& addFigure(Scope& ui, Point position, std::string_view caption, std::string_view value);
GTextField& addFigure(Scope& ui, Point position, std::string_view caption, int value);

/// Experience travels as text; one that is no whole number counts as 0.
double experience(std::string_view text);
/// A bar filled to `exp` out of `maxExp`, and labelled so.
BarFill experienceFill(std::string_view exp, std::string_view maxExp);

}  // namespace talvero
