#pragma once

#include "game/common/walk_actors.h"

namespace talvero {

/// The ground on which the hero walks to figures: the home screen, the stage rooms and the tower floors. It ticks
/// itself, takes the taps on the world layer's backdrop, and keeps the hero at his depth.
class WalkScene : public Scope {
public:
    // Where the hero stands when he has come into a room through the door that faces it.
    static constexpr Point kBesideNextDoor{330, 277}, kBesidePreviousDoor{338, 800};

    explicit WalkScene(Point heroStart, int framesBetweenSorts = 9);

    // A tap pulses the figure and sends the hero to it; `arrived` may close the screen. Without it a tap does nothing.
    Role& addRole(const RolePojo& pojo, Action arrived);
    Role& addNpc(const NPCRolePojo& pojo, Action arrived);
    // The hero walks right onto a door, and always in front of it.
    Role& addPreviousDoor(Action arrived);
    Role& addNextDoor(Action arrived);

    Hero& hero() { return hero_; }

    /// Where a tap on the ground sends the hero, if anywhere. Unless it is set, he goes to the tapped point.
    std::function<std::optional<Point>(Point tapped)> groundTarget;

private:
    struct Figure {
        Role* role;
        bool isDoor;
    };

    Role& enlist(Role& role, bool isDoor, Action arrived);
    void sortByDepth();

    Hero& hero_;
    std::vector<Figure> figures_;
    Connection pulse_;
};

}  // namespace talvero
