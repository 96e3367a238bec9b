/*
 * Asks whether to leave the game: one button runs `exitApp`, the other just closes the popup.
 */
#include "app/exit_game_ui.h"

#include "game/common/routes.h"

namespace talvero {

void ExitGameUI::build(Scope& ui) {
    ui.frame({500, 300});
    ui.label("确定要退出游戏？", F8).centredAt({250, 95});
    ui.button("退出", "11.png").centredAt({140, 220}).onTap(exitApp);
    ui.button("取消", "11.png").centredAt({360, 220}).onTap([this] { close(); });
}

}  // namespace talvero
