/*
 * Opens the world map and decides what follows a stage fight.
 */
#include "game/common/routes.h"
#include "game/world/duplicate_view.h"
#include "game/world/world_handler.h"
#include "game/world/world_map_view.h"

namespace talvero {

void openWorldMap() {
    FightWorldMapView& view = FightWorldMapView::getInstance();
    // An updated map is shown at once; otherwise two requests go out, dungeon before active, and
    // no view is set here.
    if (view.isUpdate()) return navigator().setCurrentView(view);
    WorldHandler::getInstance().sendToFightWorldMap(TYPE_DUNGEON);
    WorldHandler::getInstance().sendToFightWorldMap(TYPE_ACTIVE);
}

void resetStageFightCounts() {
    DuplicateView::getInstance().resetFightCounts();
}

BaseView& stageRoomsView() {
    return DuplicateView::getInstance();
}

// `npcID` matters only after a win; a loss goes to the talk callback.
void continueAfterStageFight(int npcID, bool isSuccess) {
    if (isSuccess) return WorldHandler::getInstance().sendToFightOver(npcID);
    WorldHandler::talkBackCall2();
}

}  // namespace talvero
