/*
 * Picks a creature for one guild task: chooseFor stores the task's id before the view opens, and
 * confirm sends it along.
 */
#include "game/guild/dispatch_view.h"

#include "game/guild/guild_handler.h"

namespace talvero {

void goPetUIView::chooseFor(int task) {
    taskId = task;
    navigator().setCurrentView(*this, navigator().getCurrentView());
}

PickerView::Setup goPetUIView::setup() const {
    return {.title = "选择派遣契兽",
            .teamBadges = false,
            .inspectPets = false,
            .closeButton = true,
            .hideIdleConfirm = true};
}

void goPetUIView::confirm(const std::vector<int>& gameIDs) {
    // Needs at least one chosen id, since front() of an empty vector is undefined.
    guild().sendSociatyTaskFinish(taskId, gameIDs.front());
}

}  // namespace talvero
