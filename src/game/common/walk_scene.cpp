/*
 * Turns taps into walks and keeps the children in drawing order. A tap on the backdrop sends the
 * hero to a point, a tap on an enlisted figure sends him to its foot with the callback to run
 * there, and the newer walk replaces the older. The frame tick sorts now and then and moves the
 * hero.
 */
#include "game/common/walk_scene.h"

#include "game/common/top_bar.h"
#include "widgets/alpha_controller.h"

namespace talvero {

WalkScene::WalkScene(Point heroStart, int framesBetweenSorts) : hero_(add<Hero>(heroStart, player().sex)) {
    hold(Scene::layer(LAYER_WORLD).listen(EventType::Click, [this](Event& event) {
        const std::optional<Point> target = groundTarget ? groundTarget(event.local) : event.local;
        if (target) hero_.reciveTargetPoint(*target, 0);
    }));
    eachFrame([this, framesBetweenSorts, frames = 0]() mutable {
        // With 9 it is the ninth frame that sorts; the number is a divisor and must not be 0.
        frames = (frames + 1) % framesBetweenSorts;
        if (frames == 0) sortByDepth();
        hero_.update();  // last, because an arrival may release this scene
    });
}

Role& WalkScene::addRole(const RolePojo& pojo, Action arrived) {
    return enlist(add<Role>(pojo), false, std::move(arrived));
}

Role& WalkScene::addNpc(const NPCRolePojo& pojo, Action arrived) {
    return enlist(add<NPCRole>(pojo), false, std::move(arrived));
}

Role& WalkScene::addPreviousDoor(Action arrived) {
    return enlist(add<Role>(RolePojo{320, 800, "ui/game/mbtn/preBtn.bpng"}), true, std::move(arrived));
}

Role& WalkScene::addNextDoor(Action arrived) {
    Role& door = add<Role>(RolePojo{320, 277, "ui/game/mbtn/nextBtn.bpng"});
    door.hold(AlphaController::addAlphaController(door, 0.3));
    return enlist(door, true, std::move(arrived));
}

Role& WalkScene::enlist(Role& role, bool isDoor, Action arrived) {
    constexpr double kStopDistance = 80;
    figures_.push_back({&role, isDoor});
    sortByDepth();
    if (!arrived) return role;
    return role.onTap([this, &role, isDoor, arrived = std::move(arrived)] {
        // The old pulse has to put its figure back first, or a second tap would record the
        // enlarged scale as the normal one.
        pulse_.cancel();
        pulse_ = ScaleController::addController(role);
        hero_.reciveTargetPoint(role.foot, isDoor ? 0 : kStopDistance, arrived);
    });
}

// Doors lie at the back, children that were not enlisted at the front. The half puts the hero
// before a figure on his own row: at y 400.7 he counts as 400.5, a figure at 400 as 400.
void WalkScene::sortByDepth() {
    const auto depth = [this](const DisplayObject* object) {
        const auto figure =
            std::find_if(figures_.begin(), figures_.end(), [=](const Figure& f) { return f.role == object; });
        if (figure == figures_.end()) return object == &hero_ ? std::trunc(hero_.y()) + 0.5 : HUGE_VAL;
        return figure->isDoor ? -HUGE_VAL : figure->role->foot.y;
    };
    std::vector<DisplayObject*> order = children();
    std::stable_sort(order.begin(), order.end(), [&](auto* a, auto* b) { return depth(a) < depth(b); });
    if (order == children()) return;
    for (DisplayObject* object : order) addChild(*object);
}

}  // namespace talvero
