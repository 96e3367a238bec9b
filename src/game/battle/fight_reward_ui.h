#pragma once

#include "protocol/world.h"
#include "widgets/screen.h"

namespace talvero {

/// Where the player decides to fight an opponent met on foot, in a stage room or on a tower floor. It goes with the
/// screen under it.
class FightRewardUI : public Popup, public Singleton<FightRewardUI> {
public:
    /// Only a stage fight asks for energy.
    enum class FightType { Stage, Tower };

    /// `sendFight` is what the challenge does. Ignored while it is shown, and during a fight.
    void init(StageNpcRecord npc, FightType type, Action sendFight);

private:
    void build(Scope& ui) override;
    void challenge();
    void cancel();

    StageNpcRecord data;
    FightType fightType = FightType::Stage;
    Action sendFight_;
};

}  // namespace talvero
