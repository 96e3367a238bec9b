/*
 * Launches story fights with map 0, and stores a level-up in its popup with a flag, without
 * opening it here.
 */
#include "game/battle/fight_launcher.h"
#include "game/battle/up_level_ui.h"
#include "game/common/routes.h"

namespace talvero {

void playStoryFight(BattleRecord record) {
    launchFight(std::move(record), {.isDuplicate = FightKind::Story, .mapID = 0});
}

void noteLevelUp(const LevelUpRecord& record) {
    UpLevelUI& popup = UpLevelUI::getInstance();
    popup.data = record;
    popup.hasUp = true;
}

}  // namespace talvero
