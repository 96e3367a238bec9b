/*
 * Hands channel start and exit to the channel's singleton, and the login's opening and its
 * resources to the login view.
 */
#include "game/common/routes.h"
#include "game/login/channel_adapter.h"
#include "game/login/login_view.h"

namespace talvero {

void initChannel() {
    KeloPlatformCore::getInstance().init();
}

void exitChannel() {
    KeloPlatformCore::getInstance().exitSDK();
}

void openLogin() {
    navigator().setCurrentView(LoginUIView::getInstance());
}

void disposeLoginResources() {
    LoginUIView::getInstance().disposeResource();
}

}  // namespace talvero
