/*
 * Shows the figures of a waiting level-up and maps the code of a newly opened feature to its text
 * and its door. Closing clears hasUp, so the same level-up does not open twice.
 */
#include "game/battle/up_level_ui.h"

#include "game/common/routes.h"

namespace talvero {
namespace {

std::string_view newModelText(int newModelCode) {
    switch (newModelCode) {
        case FUN_PVP: return "开启新功能： 天梯";
        case FUN_TOWER: return "开启新功能： 通天塔";
        case FUN_CLAN: return "开启新功能： 公会";
        default: return "";
    }
}

void openNewModel(int newModelCode) {
    switch (newModelCode) {
        case FUN_PVP: return openLadder();
        // The tower needs a way back, and gets the home screen whatever lies under the popup.
        case FUN_TOWER: return openTower(&homeView());
        case FUN_CLAN: return openGuild();
        default: return;
    }
}

}  // namespace

void UpLevelUI::init() {
    if (hasUp && !isOpen()) open();
}

void UpLevelUI::build(Scope& ui) {
    ui.at({70, 245}).icon("60.png");
    ui.label(data.expLv, F8).fitted(200).centredAt({325, 124});
    ui.label(data.energyBack, F8).fitted(200).centredAt({325, 182});
    ui.label(std::to_string(data.abledTeamCounts), F8).centredAt({325, 240});
    ui.label(std::to_string(data.rewardGold), F8).fitted(88).centredAt({198, 298});
    ui.label(std::to_string(data.rewardMoney), F8).fitted(88).centredAt({392, 298});
    ui.label(newModelText(data.newModelCode), F12).centredAt({250, 354});

    const bool opensFeature = data.newModelCode != FUN_NO;
    // Alone the button stands at x = 191; it moves to 86 to make room for the second one at 264.
    ui.button("关闭").at({opensFeature ? 86 : 191, 388}).onTap([this] { close(); });
    if (!opensFeature) return;
    // The code is copied, so the button keeps the feature it was built for even if data changes.
    ui.button("立即前往", "11.png").at({264, 388}).onTap([this, code = data.newModelCode] {
        close();
        openNewModel(code);
    });
}

}  // namespace talvero
