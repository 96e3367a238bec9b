/*
 * Opens the game with a notice check, music, a background and the channel's login. The session id
 * from that login goes to the account service. The two pooled pictures are held outside the
 * screen's own content, so they outlast it.
 */
#include "game/login/login_view.h"

#include "core/app_config.h"
#include "core/frames.h"
#include "core/load_manager.h"
#include "core/sound_manager.h"
#include "core/util.h"
#include "game/common/routes.h"
#include "game/login/account_service.h"
#include "game/login/bulletin.h"
#include "game/login/channel_adapter.h"
#include "game/login/create_role_view.h"
#include "widgets/top_ui.h"

namespace talvero {

std::string LoginUIView::loginUrl() {
    return AppConfig::getInstance().settings.accountHost + "/kelogame/servlet/GameServerlet";
}

void LoginUIView::reLoginPrompt() {
    showDialog({.desp = brown("请退出游戏重新登陆游戏"), .leftBtnText = "确定", .leftCHandler = exitApp});
}

void LoginUIView::loginBackResult(const std::string& sessionId) {
    HttpManager::getInstance().sendMessage({{"cmdType", "userLogin"}, {"sessionid", sessionId}});
}

void LoginUIView::disposeResource() {
    // The backdrop uses a picture from the folder freed on the next line, so it is let go first.
    backdrop_.reset();
    LoadManager::getInstance().disposeByPrefix("ui/login/");
    CreateRoleUIView::disposeResource();
}

void LoginUIView::entered() {
    PreToNetManager::getInstance().requestAnnouncement();
    SoundManager::getInstance().playBackGroundSound(SoundManager::kMainMusic);

    ground_ = CorePool::getInstanceFromPool<GBitmap>(Frames::getBrown());
    // Position 0 puts it beneath whatever else the world layer holds.
    Scene::layer(LAYER_WORLD).addChildAt(ground_->sized(kSurface), 0);
    backdrop_ = CorePool::getInstanceFromPool<Scope>();
    backdrop_->backdrop("ui/login/loginBG.jpg");

    // The login starts without a tap; the button repeats it if the player cancelled or it failed.
    KeloPlatformCore::getInstance().login();
}

void LoginUIView::build(Scope& ui) {
    ui.button("登陆").at({262, 680}).onTap([] { KeloPlatformCore::getInstance().login(); });
}

}  // namespace talvero
