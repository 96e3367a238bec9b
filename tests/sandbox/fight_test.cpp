/*
 * Plays sandbox fights, encodes their records and decodes them as a client would, then checks that
 * the announced result agrees with the damage shown. The kinds of action seen are gathered over
 * all the fights, since no single fight has to contain every one.
 */
#include <set>

#include <gtest/gtest.h>

#include "protocol/battle.h"
#include "sandbox/fight/battle.h"

namespace talvero::sandbox {
namespace {

/// Plays the record back as the client would, and tells whether any foe is left standing.
bool foesSurvive(BattleRecord battle) {
    for (const BattleAction& action : battle.actions) {
        // Only the actions of group 1 hit the foes. The positions in other actions must not be
        // applied to battle.other.
        if (action.fighterGroupType != 1) continue;
        // The battle was passed by value, so the life can be counted down here without changing
        // the caller's record. It may fall below zero.
        for (const BattleHit& hit : action.hits()) battle.other.at(hit.posNum).curLife -= hit.missLife;
    }
    return std::ranges::any_of(battle.other, [](const BattleSlot& slot) { return slot.curLife > 0; });
}

TEST(SandboxFight, RecordsTellTheTruthAndShowEveryKindOfAction) {
    World world(true, 1);
    Session session(world);
    std::set<std::string> seen;
    // The foes' level is what varies, to get victories as well as defeats.
    for (const int level : {20, 45, 60, 150}) {
        const int followers[] = {201, 207, 206};
        const PlayedFight fight = playFight(session, sideOf(world.player), monsterSide(209, level, followers), {});
        GBytesArray in(fight.record.bytes());
        const std::optional<BattleRecord> battle = decode<BattleRecord>(in);
        ASSERT_TRUE(battle && in.bytesAvailable() == 0);
        // A victory must leave no foe with life, and a defeat at least one.
        EXPECT_NE(battle->result.isSuccess, foesSurvive(*battle));

        seen.insert(battle->result.isSuccess ? "victory" : "defeat");
        for (const BattleAction& action : battle->actions) {
            seen.insert(action.attackFarMagicID == kNoEffect ? "melee" : "ranged");
            if (action.isSkillXP != 0) seen.insert("ultimate");
            for (const BattleHit& hit : action.hits()) {
                if (hit.isCrit) seen.insert("critical");
                if (hit.missLife == 0) seen.insert("miss");
                if (hit.flags != StatusFlags{}) seen.insert("status");
            }
        }
    }
    // The sets must be equal, so a kind that no longer occurs in any of the four fights fails the
    // test.
    EXPECT_EQ(seen, (std::set<std::string>{"victory", "defeat", "melee", "ranged", "ultimate", "critical", "miss",
                                           "status"}));
}

}  // namespace
}  // namespace talvero::sandbox
