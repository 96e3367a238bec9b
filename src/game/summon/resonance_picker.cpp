/*
 * Stores the first picked ID as the new choice, goes back and sends the ID to the server; gameIDs
 * must not be empty.
 */
#include "game/summon/resonance_picker.h"

#include "game/summon/summon_handler.h"
#include "game/summon/summon_view.h"

namespace talvero::summon {

void QiShouPackView::confirm(const std::vector<int>& gameIDs) {
    HuanLingView::getInstance().iconData = {.gameID = gameIDs.front()};
    navigator().back();
    HuanLingHandler::getInstance().sendIconView(gameIDs.front());
}

}  // namespace talvero::summon
