#pragma once

#include "protocol/battle.h"

namespace talvero {

/// Decides what the result screen offers, and where its buttons lead.
enum class FightKind { Stage, Arena, Story, TowerPoint, TowerBoss };

/// What the feature that asked for a fight knows about it.
struct FightContext {
    FightKind isDuplicate = FightKind::Stage;
    /// The backdrop.
    int mapID = 0;
    /// The player may skip it.
    bool isBreakFight = false;
    /// The opponent of a stage fight.
    int NPC_ID = -1;
    /// The opponent of an arena fight.
    std::string enemyID;
};

/// While this holds, a reply that carries a fight is to be dropped whole.
bool isFighting();

/// Takes over the player record that a victory brings, and replays the fight. The result screen leads on from there.
/// Nothing happens while another fight is on the screen.
void launchFight(BattleRecord record, FightContext context);

}  // namespace talvero
