/*
 * Runs one figure's action as a chain of controllers, held one at a time in `attackController`. A
 * skill with `isSkillXP` set starts with a prelude; then comes a jump or a ranged attack, then the
 * hit phase, then the action's own `complete`. Each controller's callback installs the next one
 * and thereby destroys the controller that called it. The phases advance through `update`, which
 * has to be called repeatedly.
 */
#include "game/battle/card_role.h"

#include <fmt/format.h>

#include "core/game_config.h"
#include "core/util.h"
#include "game/battle/controllers.h"
#include "platform/numbers.h"

namespace talvero {

CardRole::CardRole(BattleField& battleField, const BattleSlot& slot, Point slotPoint)
    : field(battleField), pos(slotPoint), pojo(slot) {
    setMouseEnable(false, false);
    at(pos);
    // Until the sheet arrives there is no life bar and `offset_` is zero; life lost meanwhile is
    // kept in `pojo` and shown by `draw`.
    load(roleUrl(slot.urlID), [this](const LoadFile& sheet) { draw(sheet); });
}

// Defined here because destroying the `unique_ptr` needs the whole of `IController`, which the
// header only declares.
CardRole::~CardRole() = default;

void CardRole::draw(const LoadFile& sheet) {
    const bool big = pojo.monsterType > GameConfig::MONSTER_TYPE2;
    const double rate = big ? 1 : GameConfig::SCALE_ROLE_RATE, drop = big ? 20 : 0;
    const Point offset = sheet.frames->bitmapdataSet.front().offset * rate;
    offset_ = {std::trunc(offset.x), std::trunc(offset.y)};
    portrait_ = sheet.picture;
    // The origin moves from the slot's point to the picture's corner, so the parts below subtract
    // `offset_` to stay tied to the slot. With an offset of (-80, -120), the icon meant for (-70,
    // 0) from the slot goes to (10, 120) inside the figure.
    at(home());

    roleC.picture(portrait_).scaled(rate);
    addChildAt(icon("23.png").at(Point{-70, drop} - offset_), 0);
    addChildAt(icon("25.png").at(Point{-91, drop - 30} - offset_), 0);
    const BarStyle style{.frame = Frames::getProgressFrame1(), .frameSize = {134, 14}, .fill = {3, 3, 129, 7}};
    lifeBar = add<GProgressBar>(style).at(Point{-67, 10} - offset_);
    showLife();
}

void CardRole::attack(Fighter next) {
    fighter = std::move(next);
    if (fighter.action.isSkillXP != 0) return killOverAttack();
    nearOrFarAttack();
}

void CardRole::killOverAttack() {
    attackController = std::make_unique<KillOverController>(*this, fighter, [this] { nearOrFarAttack(); });
}

void CardRole::nearOrFarAttack() {
    const Action reached = [this] { hitTargets(); };
    if (fighter.action.attackFarMagicID == kNoEffect) {
        attackController = std::make_unique<JumpController>(*this, fighter, reached);
    } else {
        attackController = std::make_unique<FarAttackController>(*this, fighter, reached);
    }
}

void CardRole::hitTargets() {
    attackController = std::make_unique<ShockController>(*this, fighter, [this] { finishAction(); });
}

void CardRole::finishAction() {
    attackController.reset();
    // The action is moved out first, so that `complete` may start a new attack on this same figure
    // without its being overwritten.
    std::exchange(fighter, {}).complete();
}

void CardRole::update() {
    constexpr double kFadeStep = 0.02;
    if (attackController) attackController->update();
    if (isDie) setAlpha(std::max(0.0, alpha() - kFadeStep));
}

void CardRole::setLifeChange(int lifeLost) {
    // The subtraction is done in 64 bits so that it can't overflow. A life of 30 less 50 gives
    // -20, which becomes 0.
    pojo.curLife = std::max(0, saturate(std::int64_t{pojo.curLife} - lifeLost));
    // Once set, this stays set, even if a later negative loss raises the life again.
    isDie |= pojo.curLife == 0;
    showLife();
}

void CardRole::showLife() {
    if (lifeBar) lifeBar->setPercentBar({.ratio = ratio(pojo.curLife, pojo.maxLife)});
}

void CardRole::setFlag(StatusFlags flags) {
    showFlag(inFlagDamaged, inFlagMagic, flags.first);
    showFlag(inFlagMagic, inFlagDamaged, flags.second);
}

void CardRole::showFlag(Ref<GBitmap>& shown, const Ref<GBitmap>& other, int number) {
    constexpr double kSecondPlace = 70;
    if (number == 0) return remove(shown.get());
    // An icon takes the second place only while the other one holds the first. If the first icon
    // goes and comes back while the other is at 70, it finds place 0 free again.
    if (!shown) shown = icon(fmt::format("{}.png", number)).at({other && other->x() == 0 ? kSecondPlace : 0, 0});
}

}  // namespace talvero
