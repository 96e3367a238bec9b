/*
 * Shows the activities as banners and decides by an activity's handle what a tap does. The wheel
 * and the tier lists need a request to the server first, and the reply to a tier request opens the
 * detail screen. Any other activity opens there at once, from the record already held.
 */
#include "game/activities/activity_list.h"

#include <fmt/format.h>

#include "game/activities/activity_detail.h"
#include "game/activities/exercise_handler.h"
#include "game/activities/wheel_handler.h"
#include "game/common/top_bar.h"
#include "widgets/row_list.h"

namespace talvero {
namespace {

void openActivity(const ActivityRecord& activity) {
    const ExerciseHandler& handler = ExerciseHandler::getInstance();
    switch (activity.handle) {
        case kHandleWheel: return WheelHandler::getInstance().sendOpenWhell();
        case kHandleContentTiers: return handler.SendContent();
        // The three consumption lists share one command and differ only in the number sent.
        case kHandleConsumptionTiers1: return handler.SendTeShu(1);
        case kHandleConsumptionTiers2: return handler.SendTeShu(2);
        case kHandleConsumptionTiers3: return handler.SendTeShu(3);
        case kHandleRegistrationTiers: return handler.SendYongJiu();
        default: return ExerciseTip::getInstance().show(activity);
    }
}

void buildBanner(Scope& row, const ActivityRecord& activity) {
    row.picture(fmt::format("ui/game/exercise/{}.jpg", activity.imageID)).covering({0, 0, 564, 181});
    row.label(activity.name, F32).fitted(540).centredAt({282, 157});
    // Holds its own copy, since the next show() replaces the list that `activity` belongs to.
    row.onTap([activity] { openActivity(activity); });
}

}  // namespace

void ExerciseUIView::show(std::vector<ActivityRecord> activities) {
    arr = std::move(activities);
    navigator().setCurrentView(*this, navigator().getCurrentView());
}

void ExerciseUIView::build(Scope& ui) {
    // Cleared when the list is built rather than requested, so an unanswered request leaves it due
    // to open by itself.
    isOpen = false;
    topBar().hideBtns();
    ui.panel("活动");
    ui.closeButton().onTap(closeFeature);
    ui.innerFrame({25, 280, 590, 604});
    ui.rows({34, 292, 574, 580}, 186).show(arr, buildBanner);
}

}  // namespace talvero
