/*
 * Draws the figures that stand on the ground, walks the hero and pulses what is tapped. A figure
 * loads its picture first and is decorated in the load callback, when the picture's place is
 * known. The hero holds at most one walk, which `reciveTargetPoint` replaces and `update` advances
 * by one step a call, so `update` has to run once a frame. A pulse lives as long as the connection
 * handed to the caller.
 */
#include "game/common/walk_actors.h"

#include <fmt/format.h>

#include "core/util.h"

namespace talvero {
namespace {

/// The hero's facing and stride go with him from screen to screen.
struct Gait : Singleton<Gait> {
    bool facesLeft = false;
    int frame = 0;
};

std::string heroUrl(int sex) {
    return fmt::format("role/c{}.bswf", sex);
}

void decorate(Role& figure, const Rect& picture, const NPCRolePojo& pojo) {
    const bool big = pojo.monsterType > GameConfig::MONSTER_TYPE2;
    const double drop = big ? 20 : 0;
    // Both pictures go in at index 0, so the second lies under the first and both lie under the
    // body.
    figure.addChildAt(figure.icon("23.png").at({-70, drop}), 0);
    figure.addChildAt(figure.icon("25.png").at({-91, drop - 30}), 0);
    figure.label(pojo.pname, F3).outlined().topCentreAt({picture.centre().x, picture.y - 30});

    constexpr Rect kStars[] = {{37, 0, 35, 38}, {0, 0, 72, 38}, {0, 0, 109, 38}};
    if (pojo.starLevel >= 1 && pojo.starLevel <= 3) {
        const Rect& stars = kStars[pojo.starLevel - 1];
        figure.add<GBitmap>().load(iconUrl("57.png"), stars).topCentreAt({picture.centre().x, 20 + drop});
    }
    if (pojo.isShowSelectEffect) figure.animation(effectUrl(17)).at({2, 20 + drop});
    if (pojo.isFighting) figure.icon("64.png").at({-121, -20});
}

struct Pulse : Slot {
    explicit Pulse(DisplayObject& object)
        : target(object), position(object.position()), scale(object.scale()), centre(object.bounds().centre()) {}
    ~Pulse() { show(1); }

    void show(double factor) const {
        if (!target) return;
        target->setScale(scale.x * factor, scale.y * factor);
        // Scaling works from the origin, so the position shifts to keep the centre still: position
        // 100, centre 150 and factor 1.2 give 90, and 90 + 50 * 1.2 is 150 again.
        target->setPosition(position + (centre - position) * (1 - factor));
    }

    void update() {
        if (rate < 1) {
            // Restored before the target is let go, because `show` does nothing without one; the
            // destructor then leaves a finished target alone.
            show(1);
            target = {};
            ticking.cancel();
            return;
        }
        shrinking |= rate > 1.2;
        rate += shrinking ? -0.05 : 0.04;
        show(rate);
    }

    Ref<DisplayObject> target;
    Point position, scale, centre;
    double rate = 1;
    bool shrinking = false;
    Connection ticking;
};

}  // namespace

Role::Role(const RolePojo& pojo) : Role(pojo, nullptr) {}

Role::Role(const RolePojo& pojo, std::function<void(Role&, const Rect&)> drawn) : foot(pojo.posx, pojo.posy) {
    setMouseEnable(true, false);
    at(foot);
    load(pojo.res_url, [this, rate = pojo.scaleRate, drawn = std::move(drawn)](const LoadFile& file) {
        const Point offset = file.frames ? file.frames->bitmapdataSet.front().offset * rate : Point{};
        const GBitmap& body = picture(file.picture).scaled(rate).at({std::trunc(offset.x), std::trunc(offset.y)});
        callIfSet(drawn, *this, body.bounds());
        checkTipNumberIndex();
    });
}

NPCRole::NPCRole(const NPCRolePojo& pojo)
    : Role(pojo, [pojo](Role& figure, const Rect& picture) { decorate(figure, picture, pojo); }) {}

Hero::Hero(Point start, int sex) : clip_(add<GMovieClip>(heroUrl(sex))) {
    setMouseEnable(false, false);
    at(start);
    // He stands there as soon as his pictures do, without waiting for a tick.
    load(heroUrl(sex), [this](const LoadFile&) { clip_.gotoAndStop(1); });
}

// The distance may come out at 0 or less, and the next `update` then arrives without moving. From
// 100.6 away with a stop of 80 it is 20: he is placed at 0, 8 and 16 along the way and arrives on
// the fourth call.
void Hero::reciveTargetPoint(Point target, double stopDistance, Action arrivedFunc) {
    walk_ =
        Walk{position(), target, std::floor((target - position()).length()) - stopDistance, 0, std::move(arrivedFunc)};
}

void Hero::animate() {
    constexpr int kStandFirst = 1, kStandFrames = 34, kRunFirst = 36, kRunFrames = 23;
    Gait& gait = Gait::getInstance();
    // One counter serves both strides, so a standing frame of 30 is reset when a run of 23 begins.
    if (gait.frame >= (walk_ ? kRunFrames : kStandFrames)) gait.frame = 0;
    if (walk_ && std::trunc(x()) != std::trunc(walk_->target.x)) gait.facesLeft = x() > walk_->target.x;
    clip_.setScale(gait.facesLeft ? -1 : 1, 1);
    clip_.gotoAndStop((walk_ ? kRunFirst : kStandFirst) + gait.frame++);
}

void Hero::update() {
    constexpr double kSpeed = 8;
    if (!clip_.loaded()) return;
    animate();
    if (!walk_) return;
    // The walk is taken out before its callback runs, since that may start another walk or destroy
    // the hero; nothing is touched afterwards.
    if (walk_->covered >= walk_->distance) return callIfSet(std::exchange(walk_, std::nullopt)->arrivedFunc);
    const Point way = walk_->target - walk_->start;
    setPosition(walk_->start + way * (walk_->covered / way.length()));
    walk_->covered += kSpeed;
}

Connection ScaleController::addController(DisplayObject& target) {
    const auto pulse = std::make_shared<Pulse>(target);
    // The tick holds a plain pointer; a shared one would keep the pulse alive through its own
    // connection.
    pulse->ticking = Scene::getInstance().frame.connect([running = pulse.get()] { running->update(); });
    return Connection(pulse);
}

}  // namespace talvero
