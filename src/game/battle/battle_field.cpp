/*
 * Sets up the figures of both sides on fixed points and answers who stands where. `muster` fills a
 * side's slots and also appends each figure to `fightRoles`, which `update` and `sortY` walk
 * without regard to sides. Lookups by slot go through the two side arrays instead, where an empty
 * slot is null.
 */
#include "game/battle/battle_field.h"

#include "core/app_config.h"
#include "core/game_config.h"

namespace talvero {
namespace {

using GameConfig::GROUP_OTHER;
using GameConfig::GROUP_OWN;

// On both sides the first three points form the row nearer the enemy: y 658 faces y 382, with 839
// and 201 behind them.
constexpr auto POS_CENTER_OWN =
    std::to_array<Point>({{188, 658}, {356, 658}, {524, 658}, {148, 839}, {316, 839}, {484, 839}});
constexpr auto POS_CENTER_OTHER =
    std::to_array<Point>({{148, 382}, {316, 382}, {484, 382}, {188, 201}, {356, 201}, {524, 201}});

int getOtherGroupType(int groupType) {
    return groupType == GROUP_OWN ? GROUP_OTHER : GROUP_OWN;
}

}  // namespace

// `muster` appends to `fightRoles` from this initialiser list, so that member has to stay declared
// before the two sides.
BattleField::BattleField(const BattleRecord& record)
    : cardRoles(muster(record.own, POS_CENTER_OWN)), otherCardRoles(muster(record.other, POS_CENTER_OTHER)) {
    sortY();
}

BattleField::Side BattleField::muster(const std::array<BattleSlot, kBattleSlots>& slots,
                                      const std::array<Point, kBattleSlots>& points) {
    Side side{};
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (slots[i].id != 0) side[i] = fightRoles.emplace_back(&add<CardRole>(*this, slots[i], points[i]));
    }
    return side;
}

void BattleField::update() {
    for (CardRole* role : fightRoles) role->update();
}

CardRole* BattleField::findCarRoleByPos(int groupType, int posNum) const {
    if (posNum < 0 || posNum >= kBattleSlots) return nullptr;
    return (groupType == GROUP_OWN ? cardRoles : otherCardRoles)[posNum];
}

// The result is empty when no hit finds a figure, whereas a `Fighter` needs at least one target.
std::vector<Fighter::Target> BattleField::targetsOf(const BattleAction& action) const {
    std::vector<Fighter::Target> targets;
    for (const BattleHit& hit : action.hits()) {
        CardRole* role = findCarRoleByPos(getOtherGroupType(action.fighterGroupType), hit.posNum);
        if (role) targets.push_back({role, hit});
    }
    return targets;
}

void BattleField::sortY() {
    std::vector<CardRole*> order = fightRoles;
    std::ranges::stable_sort(order, {}, &CardRole::y);
    // Indexes from 0 up push everything else above the figures; those with equal y keep their
    // order in `fightRoles`.
    for (std::size_t i = 0; i < order.size(); ++i) addChildAt(*order[i], i);
}

void BattleField::addMaskBG() {
    if (mask_) return;
    mask_ = picture(Frames::getMaskData()).sized(kSurface);
    mask_->setMouseEnabled(false);
}

}  // namespace talvero
