#include "game/common/routes.h"

namespace talvero {

bool isTutorialRunning() {
    return false;
}

void noteTutorialRunning() {}

void resumeTutorial(int) {}

void beginTutorialPhases() {}

void guideToSummonButton() {}

}  // namespace talvero
