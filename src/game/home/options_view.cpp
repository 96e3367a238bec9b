/*
 * Shows the sound and chat switches and a grid of buttons leading to other features. A switch
 * changes its member and takes effect locally at once; the server hears of it only when the screen
 * is left through `close()`. Values from the server come in through `setOption`, which applies
 * them and draws the screen again.
 */
#include "game/home/options_view.h"

#include "core/app_config.h"
#include "core/sound_manager.h"
#include "game/common/routes.h"
#include "game/home/gift_code.h"
#include "game/home/picture_view.h"
#include "game/home/strategy_guide.h"
#include "game/home/task_handler.h"
#include "game/login/channel_adapter.h"
#include "platform/platform.h"
#include "widgets/prompts.h"

namespace talvero {
namespace {

/// The whole area takes the tap, and the toggle only ever shows the flag.
void addSwitch(Scope& area, std::string_view label, const bool& flag, Action flip) {
    area.setSize({270, 80});
    area.setMouseEnable(true, false);
    area.label(label, F38).anchoredAt({0, 0.5}, {14, 40});
    GSelectButton& toggle = area.add<GSelectButton>("48.png").at({194, 14});
    toggle.setCurSelected(flag);
    // `flag` is held by reference and read on later taps, so it must outlive the area; the members
    // of the singleton do. Flipping comes first, so that the toggle shows the new value.
    area.onTap([&toggle, &flag, flip = std::move(flip)] {
        flip();
        toggle.setCurSelected(flag);
    });
}

}  // namespace

void OptionsView::setOption(bool sound, bool chat) {
    setSound(sound);
    selectChat = chat;
    // The toggles read their flags only when built or tapped, so new values need a rebuild to
    // show.
    rebuild();
}

void OptionsView::setSound(bool on) {
    selectSound = on;
    // One flag governs both background music and effects.
    SoundManager::getInstance().setBackGroundAndEffect(on);
}

void OptionsView::build(Scope& ui) {
    // The forum button below keeps this reference and reads the address at the tap, so it must
    // refer to the lasting settings and not to a local copy.
    const Settings& settings = AppConfig::getInstance().settings;
    ui.panel("设置");
    ui.innerFrame({24, 280, 590, 660});
    ui.closeButton().onTap([this] { close(); });

    addSwitch(ui.group().at({50, 330}), "音乐音效", selectSound, [this] { setSound(!selectSound); });
    addSwitch(ui.group().at({330, 330}), "聊天消息", selectChat, [this] {
        selectChat = !selectChat;
        updateChatTicker();
    });

    const std::pair<const char*, Action> entries[] = {
        {"礼品码兑换", [] { LingQuLiPinMa::getInstance().open(); }},
        {"玩家反馈", [] { prompt("暂未开放"); }},
        {"游戏论坛", [&settings] { platform().device.openUrl(settings.portalUrl); }},
        {"墨川社区 ", [] { KeloPlatformCore::getInstance().enterUserCenter(); }},
        {"图鉴", [this] { navigator().setCurrentView(PictureView::getInstance(), this); }},
        {"游戏攻略", [this] { navigator().setCurrentView(GongLueView::getInstance(), this); }},
    };
    for (int index = 0; const auto& [label, action] : entries) {
        // Two columns, filled row by row: index 3 gives column 1 and row 1, so x 350 and y 585.
        ui.button(label, "3.png").at({70 + 280 * (index % 2), 470 + 115 * (index / 2)}).onTap(action);
        ++index;
    }
    ui.label("官方QQ群：" + settings.chatGroup, F8).fitted(550).centredAt({320, 860});
}

void OptionsView::close() const {
    // Both values go out together, changed or not, and the screen goes back without waiting for an
    // answer.
    TaskHandler::getInstance().sendOption(selectSound, selectChat);
    navigator().back();
}

}  // namespace talvero
