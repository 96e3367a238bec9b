#include "game/common/routes.h"

namespace talvero {

void greetAtHome() {}

void openActivities() {}

void openLuckyWheel() {}

void requestVipLevels() {}

void showExtraDrops() {}

void clearExtraDrops() {}

}  // namespace talvero
