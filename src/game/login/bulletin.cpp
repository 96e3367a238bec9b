/*
 * Asks the bulletin service for its notice and, if the reply reports maintenance, shows the text
 * in a scrolling popup. The wait overlay goes up before the request and comes down after a
 * readable reply.
 */
#include "game/login/bulletin.h"

#include "core/app_config.h"
#include "net/wait_overlay.h"
#include "platform/platform.h"
#include "widgets/scroll_controller.h"

namespace talvero {

void PreToNetManager::requestAnnouncement() {
    SendNetLoadingUI::getInstance().show();
    const std::string url = AppConfig::getInstance().settings.bulletinHost + "/r8bullent/manager";
    transfer_ = platform().http.post(url, {{"cmdType", "view"}}, [](const HttpResponse& response) {
        const auto reply = response.ok() ? readBulletinReply(response.body) : std::nullopt;
        if (!reply) return;
        if (reply->maintain) AnnouncementUI::getInstance().init(*reply);
        SendNetLoadingUI::getInstance().hide();
    });
}

void AnnouncementUI::init(const BulletinReply& notice) {
    if (isOpen()) return;
    // Text and button flag are stored before opening, because build reads both.
    tipStr = notice.bullent;
    isShowBtn = notice.jump;
    open();
}

void AnnouncementUI::build(Scope& ui) {
    ui.frame({540, 452});
    ui.label("公 告", F15).centredAt({270, 42});
    ui.innerFrame({32, 68, 475, 306});
    auto& scroll = ui.add<ScrollController>(Rect{32, 76, 475, 290});
    scroll.content().label(tipStr, F9).wrapped(438).at({18, 4});
    // Called after the label is in place, since the scroll range depends on the content.
    scroll.updateScroll();
    // With any other value no button is built, and this popup offers no way to close it.
    if (isShowBtn == 0) ui.button("确定").at({211, 380}).onTap([this] { close(); });
}

}  // namespace talvero
