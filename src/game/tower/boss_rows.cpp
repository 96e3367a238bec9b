/*
 * Draws the rows of two lists, the boss events and an event's damage ranking, and holds the clock
 * helpers that go with them. The rows copy the ids their buttons need, so a tap does not depend on
 * the record they were built from.
 */
#include "game/tower/boss_rows.h"

#include <fmt/format.h>

#include "core/util.h"
#include "game/common/routes.h"
#include "game/tower/tower_handler.h"
#include "platform/numbers.h"
#include "widgets/counters.h"

namespace talvero {

std::string bossClock(int seconds) {
    return fmt::format("{:02} : {:02}", seconds / 60, seconds % 60);
}

int secondsLeft(int seconds, Millis receivedAt) {
    // Counted from the receipt time: 90 seconds received 30 seconds ago give 60, and after 100
    // seconds the negative rest is raised to 0.
    return std::max(0, saturate(seconds - (timers().now() - receivedAt) / 1s));
}

void buildBOSSData(Scope& row, const TowerBossListRecord& boss, Millis receivedAt) {
    row.icon("128.png");
    row.creature(boss.Headimage, boss.Quality).at({11, 11});
    row.label(fmt::format("Lv{}", boss.BossLev1)).fitted(76).at({123, 16});
    row.label(boss.BossName1).fitted(210).at({200, 16});
    row.label(fmt::format("Lv{}", boss.BossLev2)).fitted(76).at({123, 52});
    row.label(boss.BossName2).fitted(210).at({200, 52});
    row.label(boss.name, F25).fitted(184).at({123, 86});
    // A row built long after the list arrived starts from what is left now, not from the full
    // time.
    row.add<CountdownLabel>(F9, bossClock).at({450, 5}).start(secondsLeft(boss.time, receivedAt));
    row.label(boss.state ? "已击杀" : "讨伐中", boss.state ? F11 : F18).at({445, 36});
    row.button("进入").at({426, 67}).onTap([id = boss.id] { TowerHandler::getInstance().GotoBOSSUI(id); });
}

void buildBossTowerData(Scope& row, const TowerDamageRecord& fighter) {
    row.icon("136.png");
    row.add<DigitNumber>(iconUrl("127.png"), fighter.top).topCentreAt({58, 20});
    row.label(fighter.name).fitted(190).at({122, 15});
    row.label(fmt::format("Lv{}", fighter.lev)).fitted(80).at({318, 15});
    row.label(fmt::format("造成总伤害{}", fighter.Allhp)).fitted(275).at({122, 52});
    row.button("添加好友", "32.png").at({400, 20}).onTap([id = fighter.gameID] { inviteFriend(id); });
}

}  // namespace talvero
