/*
 * Takes in the player's home data, energy, daily reset and level-ups, and passes them to the
 * shared player record, the top bar and the home screen. Home data either start the game screen
 * or, after a reconnect, refresh the data behind whatever screen is open.
 */
#include "game/home/home_handler.h"

#include "game/common/routes.h"
#include "game/common/top_bar.h"
#include "game/home/home_view.h"
#include "net/socket_manager.h"
#include "net/wait_overlay.h"
#include "widgets/prompts.h"

namespace talvero {
namespace {

using namespace CommandConfig;

void applyHome(HomeRecord home) {
    HomeView& view = HomeView::getInstance();
    // The first home data of a run open the screen even if the connection has dropped on the way there.
    const bool resuming = std::exchange(SocketManager::getInstance().isReConnect, false) && view.isUpdate();
    // The reconnect flag has been cleared by now, even when this turned out to be a first entry,
    // so it cannot affect the next home data.
    player() = std::move(home.player);
    topBar().globalDatas = home.globalDatas;
    // This makes `isUpdate()` true, so `resuming` must be worked out earlier; otherwise a first
    // entry after a dropped connection would pass for a resume and never open the home screen.
    view.mapBtns = std::move(home.mapBtns);
    topBar().updateExpAndLifeOr();

    if (resuming) {
        prompt("网络已经重新连接，请继续游戏");
    } else {
        navigator().disposeCurView();
        disposeLoginResources();
        topBar().init();
        navigator().setCurrentView(view);
        resumeTutorial(player().guideStep);
    }
    SendNetLoadingUI::getInstance().hide();
    requestPack();
}

}  // namespace

MyHomeHandler::MyHomeHandler() : MessageHanlder(TYPE_PLAYER) {
    onPush<HomeRecord>(GO_HOME, applyHome);  // it hides the overlay itself, before its own request
    onReply<EnergyRecord>(ENERGY_RELIVE, [](const EnergyRecord& energy) {
        // Only the energy part of the player is overwritten; the cast keeps the other fields as
        // they are.
        static_cast<EnergyRecord&>(player()) = energy;
        topBar().setLife();
    });
    onPush<DailyResetRecord>(UPDATE_SOME_OF_DAY, [](const DailyResetRecord& day) {
        resetStageFightCounts();
        resetLadderAttempts(day.maxFightCounts, day.curFightCounts);
    });
    onPush<LevelUpRecord>(UPDATE_LIFEXP_LEVELUP, noteLevelUp);
}

void MyHomeHandler::sendGoHome() const {
    sendMessage(request(GO_HOME));
}

void MyHomeHandler::sendLife() const {
    sendMessage(request(ENERGY_RELIVE));
}

}  // namespace talvero
