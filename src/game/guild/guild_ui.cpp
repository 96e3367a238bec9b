#include "game/guild/guild_ui.h"

#include "game/common/top_bar.h"

namespace talvero {

std::string guildClock(int seconds) {
    seconds = std::max(seconds, 0);
    return fmt::format("{:02} : {:02} : {:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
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
