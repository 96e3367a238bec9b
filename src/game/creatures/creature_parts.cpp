/*
 * Holds the formatting and layout that the creature screens share, and hides the top bar's buttons
 * when one of them is entered. A screen that overrides `entered` has to call this one to keep
 * that.
 */
#include "game/creatures/creature_parts.h"

#include <fmt/format.h>

#include "game/common/top_bar.h"
#include "platform/numbers.h"

namespace talvero {

void CreatureScreen::entered() {
    topBar().hideBtns();
}

void CreatureScreen::addHelpButton(Scope& ui, Action showHelp) {
    ui.iconButton("214.png").at({556, kButtonRow}).onTap(std::move(showHelp));
}

std::string fullName(const std::string& title, const std::string& name) {
    // With one part empty, joining them gives the other and no dot.
    return title.empty() || name.empty() ? title + name : fmt::format("{} · {}", title, name);
}

std::string levelText(int level) {
    return fmt::format("lv{}", level);
}

GTextField& addFigure(Scope& ui, Point position, std::string_view caption, std::string_view value) {
    ui.label(caption, F25).at(position);
    return ui.label(value).fitted(130).at(position + Point{58, 0});
}

GTextField& addFigure(Scope& ui, Point position, std::string_view caption, int value) {
    return addFigure(ui, position, caption, std::to_string(value));
}

double experience(std::string_view text) {
    return static_cast<double>(parseNumber<std::int64_t>(text).value_or(0));
}

BarFill experienceFill(std::string_view exp, std::string_view maxExp) {
    // The label repeats the texts as they came, so a malformed one still shows although it counts
    // as 0 in the bar.
    return {.ratio = ratio(experience(exp), experience(maxExp)), .text = fmt::format("{} / {}", exp, maxExp)};
}

}  // namespace talvero
