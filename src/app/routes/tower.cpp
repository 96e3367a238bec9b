/*
 * Opens the tower and chooses where a finished tower or boss fight leads.
 */
#include "game/common/routes.h"
#include "game/tower/boss_view.h"
#include "game/tower/floor_view.h"
#include "game/tower/tower_handler.h"
#include "game/tower/tower_view.h"

namespace talvero {

void openTower(BaseView* wayBack, TowerTab tab) {
    TowerUIView::getInstance().open(wayBack, tab);
}

BaseView& towerHubView() {
    return TowerUIView::getInstance();
}

void continueAfterTowerFight(bool isSuccess) {
    TowerFightView& floor = TowerFightView::getInstance();
    // A win returns to the floor, and so does a lost fight against a boss; another loss leads to
    // the hub.
    const bool goesOn = isSuccess || floor.getCurNpcRole().monsterType == TYPE_BOSS;
    navigator().setCurrentView(goesOn ? floor : towerHubView());
}

void continueAfterBossFight() {
    TowerHandler::getInstance().GotoBOSSUI(BossTowerUIView::getInstance().eventID());
}

}  // namespace talvero
