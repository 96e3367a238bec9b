#include "protocol/battle.h"

#include "game/common/routes.h"

namespace talvero {

void playStoryFight(BattleRecord) {}

void noteLevelUp(const LevelUpRecord&) {}

}  // namespace talvero
