/*
 * Reads and drives the tutorial through the one `Guide` that these calls share.
 */
#include "game/common/routes.h"
#include "game/tutorial/guide.h"

namespace talvero {

bool isTutorialRunning() {
    return Guide::getInstance().isBeginGuide;
}

void noteTutorialRunning() {
    Guide::getInstance().isBeginGuide = true;
}

void resumeTutorial(int storedStep) {
    Guide::getInstance().resume(storedStep);
}

void beginTutorialPhases() {
    Guide::getInstance().beginGuide();
}

void guideToSummonButton() {
    Guide& guide = Guide::getInstance();
    // With a `guideID` of 0 nothing is pointed at, and the call does nothing.
    if (guide.guideID != 0) guide.setButtonPos(kSummonStep);
}

}  // namespace talvero
