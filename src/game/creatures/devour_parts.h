#pragma once

// What the two devour screens have in common.

#include "game/creatures/creature_parts.h"

namespace talvero {

/// The devourer's experience bar and the cost of the meal.
class DevourGauge : public Scope {
public:
    /// `bar` and `cost` are where the two stand; `present` colours the experience and `gain` what a meal would add.
    DevourGauge(Point bar, Point cost, const Picture& present, const Picture& gain);

    void show(std::string_view exp, std::string_view maxExp);
    void preview(std::string_view exp, std::string_view gain, std::string_view maxExp, int silver);
    /// Runs through the previewed gain and settles on these values.
    void runUp(std::string_view exp, std::string_view maxExp);

private:
    GProgressBar& bar_;
    Scope& cost_;
    double lastExp = 0, lastExpMax = 0, gain_ = 0;
};

struct Flight {
    Point from, to;
    /// The point that the clip is turned to.
    Point facing;
};

/// The food flies into the devourer, over which a burst plays until the first of it arrives.
void playDevour(Scope& ui, const ItemSlot& devourer, const std::vector<Flight>& flights);

}  // namespace talvero
