/*
 * Builds the first guild screen for a player without a guild: a help button, a picture and two
 * buttons that hand over to the guild handler, one to create a guild and one to ask for the list
 * to join from.
 */
#include "game/guild/no_guild_view.h"

#include "game/common/top_bar.h"
#include "game/guild/guild_handler.h"
#include "widgets/top_ui.h"

namespace talvero {
namespace {

constexpr std::string_view kHelp =
    "创建或加入公会，可完成公会任务，快速升级契兽；积攒贡献值，在公会商城兑换稀有物品；"
    "使用公会聊天频道，不消耗喇叭，畅所欲言！";

}  // namespace

void sociatyUIView::build(Scope& ui) {
    ui.panel("公会");
    ui.closeButton().onTap([] {
        // The feature is closed only when `back()` reports that there was no earlier screen to
        // return to.
        if (!navigator().back()) closeFeature();
    });
    ui.iconButton("214.png").at({564, 210}).onTap([] { shuoTip(kHelp); });
    ui.innerFrame({24, 300, 590, 608});
    ui.icon("137.jpg").at({34, 310});
    ui.button("创建公会", "3.png").centredAt({319, 736}).onTap([] { guild().sendOpenCreateTip(); });
    ui.button("加入公会", "3.png").centredAt({319, 820}).onTap([] {
        guild().sendSociatyTop(sociatyHandler::kJoinList);
    });
}

}  // namespace talvero
