/*
 * Decides what opens by itself on the home screen. begin() asks the server after a delay, and the
 * answer reaches checked(), which opens the reward or goes on to the activities. The isOpen flags
 * of the two screens record what is done.
 */
#include "game/activities/home_greeting.h"

#include "game/activities/activity_list.h"
#include "game/activities/exercise_handler.h"
#include "game/activities/login_reward_view.h"
#include "game/common/routes.h"
#include "game/home/home_view.h"

namespace talvero {
namespace {

constexpr Millis kCheckDelay = 2s;

bool checkIsDue() {
    return !isTutorialRunning() && !LoginRewardView::getInstance().isOpen;
}

}  // namespace

void HomeGreeting::begin() {
    if (checkIsDue()) {
        check_ = timers().after(kCheckDelay, [] {
            // Asked again because a tutorial may have started during the delay.
            if (checkIsDue()) ExerciseHandler::getInstance().SendLoginReward();
        });
    } else if (!isTutorialRunning()) {
        offerActivities();
    }
}

void HomeGreeting::checked(bool rewardWaits) {
    LoginRewardView& reward = LoginRewardView::getInstance();
    // Set for either answer, so the server is not asked again.
    reward.isOpen = true;
    if (rewardWaits) {
        navigator().setCurrentView(reward, navigator().getCurrentView());
    } else {
        offerActivities();
    }
}

bool HomeGreeting::offerActivities() {
    if (!ExerciseUIView::getInstance().isOpen) return false;
    navigator().setLastModel(&HomeView::getInstance());
    ExerciseHandler::getInstance().sendExerciseData();
    return true;
}

}  // namespace talvero
