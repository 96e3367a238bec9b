#pragma once

#include "game/battle/card_role.h"

namespace talvero {

/// The figures of a fight on their slots, their depth order, and the mask that dims them.
class BattleField : public Scope {
public:
    explicit BattleField(const BattleRecord& record);

    void update();
    /// Null for a slot that is empty or does not exist. Every side but `GROUP_OWN` is the enemy.
    CardRole* findCarRoleByPos(int groupType, int posNum) const;
    /// The targets of an action, without those whose slot holds no figure.
    std::vector<Fighter::Target> targetsOf(const BattleAction& action) const;

    /// Puts the figures under everything else, the lower on the screen over the higher.
    void sortY();
    void sortYtoUP(CardRole& role) { addChild(role); }
    void addMaskBG();
    void removeMaskBG() { remove(mask_.get()); }

private:
    using Side = std::array<CardRole*, kBattleSlots>;
    Side muster(const std::array<BattleSlot, kBattleSlots>& slots, const std::array<Point, kBattleSlots>& points);

    std::vector<CardRole*> fightRoles;
    Side cardRoles, otherCardRoles;
    Ref<GBitmap> mask_;
};

}  // namespace talvero
