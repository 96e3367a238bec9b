/*
 * Passes each activity call on to one singleton, so that callers need only the routes header.
 */
#include "game/activities/exercise_handler.h"
#include "game/activities/extra_drops.h"
#include "game/activities/home_greeting.h"
#include "game/activities/wheel_handler.h"
#include "game/common/routes.h"

namespace talvero {

void greetAtHome() {
    HomeGreeting::getInstance().begin();
}

// No view is set here; the handler is just told to send. The wheel below works the same way.
void openActivities() {
    ExerciseHandler::getInstance().sendExerciseData();
}

void openLuckyWheel() {
    WheelHandler::getInstance().sendOpenWhell();
}

void requestVipLevels() {
    ExerciseHandler::getInstance().SendVip();
}

void showExtraDrops() {
    ExtraDrops::getInstance().showAll();
}

void clearExtraDrops() {
    ExtraDrops::getInstance().clearAccidentS();
}

}  // namespace talvero
