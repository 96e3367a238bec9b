#include "game/common/routes.h"

namespace talvero {

void openTower(BaseView*, TowerTab) {}

BaseView& towerHubView() {
    return homeView();
}

void continueAfterTowerFight(bool) {}

void continueAfterBossFight() {}

}  // namespace talvero
