#include "game/common/routes.h"

namespace talvero {

void openTower(BaseView*, TowerTab) {}

void continueAfterTowerFight(bool) {}

void continueAfterBossFight() {}

}  // namespace talvero
