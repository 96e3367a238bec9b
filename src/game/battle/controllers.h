#pragma once

#include "game/battle/card_role.h"

namespace talvero {

/// One phase of an action. It starts when it is made, and whatever it still waits for ends with it.
class IController {
public:
    virtual ~IController() = default;
    virtual void update() {}

protected:
    IController(CardRole& role, const Fighter& played, Action done)
        : actor(role), fighter(played), done_(std::move(done)) {}

    /// The actor moves on, which destroys this controller.
    void complete() const { callIfSet(done_); }

    CardRole& actor;
    const Fighter& fighter;

private:
    Action done_;
};

/// The prelude of an ultimate skill: the field dims, the actor's effect plays, and there is a pause.
class KillOverController final : public IController {
public:
    KillOverController(CardRole& role, const Fighter& played, Action done);

private:
    void pause();

    Connection waiting_;
};

/// The melee run. The way back, with its trail of ghosts, goes on during the hit phase.
class JumpController final : public IController {
public:
    JumpController(CardRole& role, const Fighter& played, Action done);
    void update() override;

private:
    Point to_;
};

/// The ranged attack: the actor swells, and sends a projectile to each target.
class FarAttackController final : public IController {
public:
    FarAttackController(CardRole& role, const Fighter& played, Action done);
    void update() override;

private:
    void shoot();

    /// The middle of the picture, in whole pixels: it swells about that point.
    Point pivot_;
    std::size_t step_ = 0, arrived_ = 0;
    std::vector<Connection> projectiles_;
};

/// The hit phase: effects, numbers, life and status icons at once, and then the targets shake.
class ShockController final : public IController {
public:
    ShockController(CardRole& role, const Fighter& played, Action done);
    void update() override;

private:
    std::size_t step_ = 0;
};

}  // namespace talvero
