/*
 * Holds the helpers shared by the guild screens: time text, captioned text and the title panel.
 */
#include "game/guild/guild_ui.h"

#include <fmt/format.h>

#include "game/common/top_bar.h"

namespace talvero {

std::string guildClock(int seconds) {
    // Clamping first keeps the remainders from going negative; 3909 seconds then give 1, 65 % 60 =
    // 5 and 9.
    seconds = std::max(seconds, 0);
    return fmt::format("{:02} : {:02} : {:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

GTextField& captioned(Scope& ui, std::string_view caption, std::string_view value, const TextFormat& format) {
    // Only the value is escaped, so a caption must itself be valid markup.
    return ui.markup(fmt::format("<font color='#{:06x}'>{}</font>{}", F25.colour, caption, escapeMarkup(value)),
                     format);
}

void GuildScreen::entered() {
    topBar().hideBtns();
}

void GuildScreen::subPanel(Scope& ui, std::string_view title) {
    ui.panel(title);
    ui.closeButton().onTap(closeFeature);
    ui.backButton().onTap([] { navigator().back(); });
}

}  // namespace talvero
