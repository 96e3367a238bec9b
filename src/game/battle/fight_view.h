#pragma once

#include "game/battle/fight_launcher.h"
#include "widgets/screen.h"

namespace talvero {

class BattleField;

/// Replays a fight that the server has computed, action by action. `launchFight` opens it.
class FightView : public Screen, public Singleton<FightView> {
public:
    void update() override;

    // The last fight; the result screen reads both.
    BattleRecord record;
    FightContext context;

private:
    void entered() override;
    void build(Scope& ui) override;
    void left() override;

    void buildField(Scope& ui);
    void start();
    void startAttackOnce();
    void setCurCounts(int round);
    void fightEnd();

    /// Held, so that the loader keeps them for the whole fight.
    std::vector<LoadFile> files_;
    Ref<BattleField> field_;
    Ref<GTextField> round_;
    Ref<GSimpleButton> skip_;
    std::size_t nextAction_ = 0;
    bool fightIsEnd = true;
};

}  // namespace talvero
