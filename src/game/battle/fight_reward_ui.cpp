/*
 * Shows an opponent's attempts, costs and rewards, and runs the caller's action once the player
 * accepts. The data are stored before the popup opens, because building reads them.
 */
#include "game/battle/fight_reward_ui.h"

#include <fmt/format.h>

#include "core/util.h"
#include "game/battle/fight_launcher.h"
#include "game/common/routes.h"
#include "game/common/top_bar.h"

namespace talvero {

void FightRewardUI::init(StageNpcRecord npc, FightType type, Action sendFight) {
    if (isOpen() || isFighting()) return;
    data = std::move(npc);
    fightType = type;
    sendFight_ = std::move(sendFight);
    topBar().hideBtns();
    open();
}

void FightRewardUI::build(Scope& ui) {
    ui.hold(navigator().viewDisposed.connect([this] { close(); }));
    ui.at({0, 620});
    ui.picture(roleUrl(data.urlID)).anchoredAt({0, 1}, {0, 30});
    ui.icon("40.png");

    const GTextField& npcName = ui.label(data.name, F9).fitted(220).at({28, 20});
    const double talkX = npcName.bounds().right() + 8;
    // The talk starts 8 right of the name and ends by x = 616. A name ending at 200 gives x 208
    // and width 408; one ending at 90 would leave 518, so the cap of 500 applies.
    ui.label(data.talkDesp, F10).wrapped(std::min(500.0, 616 - talkX)).at({talkX, 18});
    const std::string values[] = {fmt::format("{}/{}", data.curFightCounts, data.maxFightCounts),
                                  std::to_string(data.consumeLife), std::to_string(data.money),
                                  std::to_string(data.experience)};
    for (int line = 0; const std::string& value : values) {
        ui.label(value, F8).fitted(132).anchoredAt({0, 0.5}, {150, 110 + 42 * line++});
    }
    for (int place = 0; const ItemIconRecord& reward : data.reward) {
        const auto kind = Util::isPetFragment(reward.code) ? ItemIcon::Kind::Fragment : ItemIcon::Kind::Item;
        // Three rewards stand at x = 290, 401 and 512.
        ui.add<ItemIcon>(reward.imageID, reward.quality, kind).at({290 + 111 * place++, 136});
    }

    ui.button("挑战").at({150, 264}).onTap([this] { challenge(); });
    ui.button("取消").at({372, 264}).onTap([this] { cancel(); });
}

void FightRewardUI::challenge() {
    // The popup stays open while energy is offered, so the player can try again afterwards.
    if (fightType == FightType::Stage && player().cur_life < data.consumeLife) return offerEnergy();
    close();
    sendFight_();
}

void FightRewardUI::cancel() {
    // Only this way out brings the buttons back; a challenge leaves them hidden.
    topBar().showBtns();
    close();
}

}  // namespace talvero
