/*
 * Implements the phases of an action, each of which starts its effects in its constructor and ends
 * by calling `complete`. That call destroys the controller, so nothing of it may be touched
 * afterwards. Some phases advance a step per `update`, while others wait for a callback whose
 * connection they hold, so that it lapses with them. What must outlast a phase belongs to the
 * field instead, like the trail that brings a jumper home, or the mask, which the prelude adds and
 * the hit phase removes.
 */
#include "game/battle/controllers.h"

#include "core/game_config.h"
#include "game/battle/battle_field.h"
#include "game/battle/effect_manager.h"
#include "game/battle/shock_screen.h"

namespace talvero {
namespace {

constexpr auto kSwellScales = std::to_array({1.1, 1.2, 1.3, 1.4, 1.5, 1.42, 1.34, 1.26, 1.18, 1.10, 1.02, 0.94, 1.0});

void playAt(const CardRole& role, int effectID) {
    if (effectID != kNoEffect) effects().addEffect(effectID, role.pos);
}

void approach(DisplayObject& object, Point goal, double share) {
    object.setPosition(object.position() + (goal - object.position()) * share);
}

/// Covers half of what remains. True when that has brought it to its goal.
bool dash(DisplayObject& object, Point goal) {
    approach(object, goal, 0.5);
    const Point left = goal - object.position();
    // Halving alone would never quite arrive, so the last bit is skipped. From 100 away the rest
    // is 50, 25, 12.5, 6.25, 3.125 and 1.5625, and the sixth call lands on the goal.
    if (std::abs(left.x) >= 2 || std::abs(left.y) >= 2) return false;
    object.setPosition(goal);
    return true;
}

/// Takes an actor home after its melee run, with ever fainter copies of it lagging behind.
class GhostTrail : public Scope {
public:
    explicit GhostTrail(CardRole& actor) : actor_(actor) {
        constexpr int kGhosts = 5;
        setMouseEnable(false, false);
        for (int i = 0; i < kGhosts; ++i) {
            GBitmap& ghost = picture(actor.portrait()).scaled(GameConfig::SCALE_ROLE_RATE).at(actor.position());
            // The alphas run 1, 0.8, 0.6, 0.4 and 0.2, and each ghost is put beneath the one
            // before.
            ghost.setAlpha(1.0 * (kGhosts - i) / kGhosts);
            addChildAt(ghost.shown(false), 0);
            ghosts_.push_back(&ghost);
        }
        every(25ms, [this] { step(); });
    }

private:
    void step() {
        // The shares are 0.5, 0.5, 0.25, about 0.17 and 0.125, so the fainter ghosts fall further
        // behind.
        for (int lag = 0; GBitmap * ghost : ghosts_)
            approach(ghost->shown(true), actor_.home(), 0.5 / std::max(1, lag++));
        // `dash` stays true on every later step, so `isHome_` makes sure that the sorting and the
        // removal are set off just once.
        if (!dash(actor_, actor_.home()) || std::exchange(isHome_, true)) return;
        actor_.field.sortY();
        after(100ms, [this] { actor_.field.remove(this); });
    }

    CardRole& actor_;
    std::vector<GBitmap*> ghosts_;
    bool isHome_ = false;
};

}  // namespace

KillOverController::KillOverController(CardRole& role, const Fighter& played, Action done)
    : IController(role, played, std::move(done)) {
    actor.field.addMaskBG();
    // The actor is raised after the mask has been added, or the mask would dim it as well.
    actor.field.sortYtoUP(actor);
    if (fighter.action.attackMagicID == kNoEffect) {
        pause();
    } else {
        waiting_ = effects().addEffect(fighter.action.attackMagicID, actor.pos, [this] { pause(); });
    }
}

void KillOverController::pause() {
    waiting_ = timers().after(400ms, [this] { complete(); });
}

// The goal is the first target's position at this moment, so the target list must not be empty.
JumpController::JumpController(CardRole& role, const Fighter& played, Action done)
    : IController(role, played, std::move(done)), to_(played.attackTarget.front().role->position()) {
    actor.field.sortYtoUP(actor);
    playAt(actor, fighter.action.attackMagicID);
}

void JumpController::update() {
    if (!dash(actor, to_)) return;
    // The trail has to be handed to the field before `complete`; from then on it alone moves the
    // actor.
    actor.field.addChildAt(actor.field.add<GhostTrail>(actor), 0);
    complete();
}

FarAttackController::FarAttackController(CardRole& role, const Fighter& played, Action done)
    : IController(role, played, std::move(done)) {
    const Point centre = actor.body().localBounds().centre();
    pivot_ = {std::trunc(centre.x), std::trunc(centre.y)};
    playAt(actor, fighter.action.attackMagicID);
}

void FarAttackController::update() {
    if (step_ == kSwellScales.size()) return;
    const double scale = kSwellScales[step_++];
    // Moving the body by this amount keeps the pivot still. With a pivot of (60, 80) and a scale
    // of 1.5 the body goes to (-30, -40), and the pivot lands at -30 + 90 = 60 and -40 + 120 = 80
    // again. The final scale of 1 brings the body back to 0.
    actor.body().scaled(scale).at(pivot_ * (1 - scale));
    if (step_ == kSwellScales.size()) shoot();
}

void FarAttackController::shoot() {
    const Action arrived = [this] {
        // The phase ends with the last arrival, in whatever order they come. With no target there
        // would be no arrival, and it would never end.
        if (++arrived_ == projectiles_.size()) complete();
    };
    for (const Fighter::Target& target : fighter.attackTarget) {
        projectiles_.push_back(
            effects().addFarEffect(fighter.action.attackFarMagicID, actor.pos, target.role->chest(), arrived));
    }
}

ShockController::ShockController(CardRole& role, const Fighter& played, Action done)
    : IController(role, played, std::move(done)) {
    // A negative `missLife` without a crit shows no number and leaves the life alone, but the
    // effect and the flags still apply.
    for (const auto& [target, hit] : fighter.attackTarget) {
        playAt(*target, fighter.action.isattackMagicID);
        if (hit.isCrit) {
            effects().addCritEffect(target->chest(), hit.missLife);
            target->setLifeChange(hit.missLife);
            ShockScreen::getInstance().shock();
        } else if (hit.missLife >= 0) {
            effects().addMissLifeEffect(target->chest(), hit.missLife);
            target->setLifeChange(hit.missLife);
        }
        target->setFlag(hit.flags);
    }
}

void ShockController::update() {
    if (step_ == kShakeOffsets.size()) {
        // Ordinary attacks pass here too, though they added no mask.
        actor.field.removeMaskBG();
        return complete();
    }
    for (const Fighter::Target& target : fighter.attackTarget) target.role->body().at(kShakeOffsets[step_]);
    ++step_;
}

}  // namespace talvero
