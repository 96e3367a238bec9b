#pragma once

#include <optional>

#include "core/singleton.h"
#include "protocol/tower_boss.h"
#include "widgets/counters.h"
#include "widgets/screen.h"

namespace talvero {

/// One boss event: the two bosses, the player's tickets and cool-down, and who has dealt how much damage.
class BossTowerUIView : public Screen, public Singleton<BossTowerUIView> {
public:
    /// Takes the player's own row out of the ranking.
    void getData(BossEventReply reply);
    /// The server has ended the cool-down.
    void updataUI();

    int eventID() const { return ObjInfo.id; }

    /// The next visit announces a new boss.
    bool isNewBoss = false;

private:
    void build(Scope& ui) override;
    void buildBosses(Scope& ui) const;
    void buildTickets(Scope& ui) const;
    void buildCoolDown(Scope& ui);
    void buildChallengeButton();
    void buildRanking(Scope& ui) const;
    void confirmChallenge() const;

    TowerBossRecord ObjInfo;
    Millis receivedAt_{0};
    std::optional<TowerDamageRecord> own_;
    std::vector<TowerDamageRecord> others_;

    Ref<CountdownLabel> coolDown_;
    Ref<GSimpleButton> challengeBtn_;
};

}  // namespace talvero
