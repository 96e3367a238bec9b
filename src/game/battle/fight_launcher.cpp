/*
 * Saves the old experience figures, takes over the player record if the result carries one, then
 * gives record and context to the fight view before showing it.
 */
#include "game/battle/fight_launcher.h"

#include "game/battle/fight_view.h"
#include "game/common/top_bar.h"

namespace talvero {

bool isFighting() {
    return FightView::getInstance().isBuilt();
}

void launchFight(BattleRecord record, FightContext context) {
    if (isFighting()) return;
    // Must come before the assignment below, which overwrites these figures.
    topBar().lastCurExp = player().cur_exp;
    topBar().lastMaxExp = player().max_exp;
    if (record.result.player) player() = *record.result.player;

    FightView& view = FightView::getInstance();
    view.record = std::move(record);
    view.context = std::move(context);
    navigator().setCurrentView(view);
}

}  // namespace talvero
