#pragma once

#include <string>

#include "protocol/tower_boss.h"
#include "widgets/scope.h"

namespace talvero {

/// "02 : 05"; the minutes do not roll over into hours.
std::string bossClock(int seconds);
/// What is left by now of the seconds that the server counted at `receivedAt`.
int secondsLeft(int seconds, Millis receivedAt);

/// An event in the hub's list.
void buildBOSSData(Scope& row, const TowerBossListRecord& boss, Millis receivedAt);
/// A player in an event's damage ranking.
void buildBossTowerData(Scope& row, const TowerDamageRecord& fighter);

}  // namespace talvero
