#pragma once

#include "protocol/battle.h"
#include "widgets/progress_bar.h"
#include "widgets/scope.h"

namespace talvero {

class BattleField;
class CardRole;
class IController;

/// An action of the record, bound to the figures that it hits.
struct Fighter {
    struct Target {
        CardRole* role;
        BattleHit hit;
    };

    BattleAction action;
    /// Never empty.
    std::vector<Target> attackTarget;
    Action complete;
};

/// One figure of a fight. Its origin is the corner of its picture.
class CardRole : public Scope {
public:
    CardRole(BattleField& battleField, const BattleSlot& slot, Point slotPoint);
    ~CardRole() override;

    /// Plays an action: the prelude of an ultimate, a melee run or a ranged attack, and the hit phase.
    void attack(Fighter next);
    /// Drives the present phase, and the fade of a fallen figure.
    void update();
    void setLifeChange(int lifeLost);
    void setFlag(StatusFlags flags);

    /// Where its origin lies while it stands on its slot.
    Point home() const { return pos + offset_; }
    /// Where projectiles aim and numbers show.
    Point chest() const { return pos - Point{0, 40}; }
    const Picture& portrait() const { return portrait_; }
    /// The part that swells and shakes.
    Scope& body() { return roleC; }

    BattleField& field;
    /// Its slot's point.
    const Point pos;

private:
    void draw(const LoadFile& sheet);
    void killOverAttack();
    void nearOrFarAttack();
    void hitTargets();
    void finishAction();
    void showLife();
    void showFlag(Ref<GBitmap>& shown, const Ref<GBitmap>& other, int number);

    BattleSlot pojo;
    Point offset_;
    Picture portrait_;
    Scope& roleC = group();
    Ref<GProgressBar> lifeBar;
    Ref<GBitmap> inFlagDamaged, inFlagMagic;
    bool isDie = false;
    Fighter fighter;
    std::unique_ptr<IController> attackController;
};

}  // namespace talvero
