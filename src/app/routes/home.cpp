/*
 * Opens the home screens, and sends home requests through their handler.
 */
#include "game/common/routes.h"
#include "game/home/home_handler.h"
#include "game/home/home_view.h"
#include "game/home/options_view.h"
#include "game/home/task_view.h"

namespace talvero {

BaseView& homeView() {
    return HomeView::getInstance();
}

void goHome() {
    // Until the view reports itself updated, only the request goes out and the current screen
    // stays; afterwards the switch is immediate.
    if (!HomeView::getInstance().isUpdate()) return MyHomeHandler::getInstance().sendGoHome();
    navigator().setCurrentView(homeView());
}

void requestEnergyRefill() {
    MyHomeHandler::getInstance().sendLife();
}

void openTasks(BaseView* wayBack) {
    navigator().setCurrentView(TaskView::getInstance(), wayBack);
}

void openOptions(BaseView* wayBack) {
    navigator().setCurrentView(OptionsView::getInstance(), wayBack);
}

}  // namespace talvero
