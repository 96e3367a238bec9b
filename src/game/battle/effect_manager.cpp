/*
 * Plays clips and pop-up numbers, each in a scope of its own inside `effects_`. `start` places the
 * scope, then either the clip's end or a handler run each frame decides when it is over, and `end`
 * removes it. A caller's callback is wrapped so that cancelling the returned connection silences
 * it without stopping the effect. Numbers drawn from a digit strip begin to pop once the strip has
 * loaded.
 */
#include "game/battle/effect_manager.h"

#include <numbers>

#include "core/frames.h"
#include "core/sound_manager.h"
#include "core/util.h"
#include "widgets/counters.h"

namespace talvero {
namespace {

constexpr DigitStrip kDamageDigits{
    46, {{{0, 35}, {35, 30}, {63, 40}, {102, 37}, {138, 35}, {173, 37}, {211, 35}, {245, 36}, {281, 37}, {319, 36}}}};
constexpr DigitStrip kCritDigits{
    60, {{{0, 45}, {45, 37}, {81, 52}, {132, 50}, {181, 48}, {229, 51}, {280, 48}, {327, 50}, {377, 51}, {427, 48}}}};

struct NumberPop {
    double scale = 0.1;
    bool growing = true;
    int hold = 20;

    /// False once the number has shrunk away.
    bool step() {
        // The scale goes from 0.1 to 1.1 in five steps, the fifth of which already uses up one of
        // the 20 holds. After 19 more steps it shrinks through 0.8, 0.5 and 0.2, and the step to
        // -0.1 returns false.
        if (growing) {
            scale += 0.2;
            growing = scale < 1;
        } else if (hold == 0) {
            scale -= 0.3;
        }
        if (!growing && hold > 0) --hold;
        return scale > 0;
    }
};

}  // namespace

void EffectManager::addEffect(int effectID, Point place) {
    // Cancelling at once drops only the empty callback; the clip plays on.
    addEffect(effectID, place, [] {}).cancel();
}

Connection EffectManager::addEffect(int effectID, Point place, Action done, SceneLayer layer) {
    Callback<> callback;
    Connection connection = callback.bind(std::move(done));
    Scope& effect = start(place, layer);
    playClip(effect, effectID).playOnceFunc = [this, &effect, callback] { end(effect, callback); };
    return connection;
}

Connection EffectManager::addFarEffect(int effectID, Point from, Point to, Action arrived) {
    constexpr double kFirstDistance = 20, kSpeed = 40;
    Callback<> callback;
    Connection connection = callback.bind(std::move(arrived));
    const Point way = to - from;
    Scope& effect = start(from);
    // The quarter turn is there because the clip's top leads: a flight to the right has angle 0
    // and turns the clip by 90, and one straight up has -90 and leaves it upright.
    effect.setRotation(std::trunc(std::atan2(way.y, way.x) * 180 / std::numbers::pi) + 90);
    const GMovieClip& clip = playClip(effect, effectID);
    effect.eachFrame([this, &effect, &clip, from, way, callback, distance = kFirstDistance]() mutable {
        // The flight waits for the clip, or it could be over before anything showed.
        if (!clip.loaded()) return;
        // Over a way of 100 the clip is placed at 20 and 60, and ends at 100 without being drawn
        // there. A way of length 0 ends here too, before the division below.
        if (distance >= std::floor(way.length())) return end(effect, callback);
        effect.setPosition(from + way * (distance / way.length()));
        distance += kSpeed;
    });
    return connection;
}

void EffectManager::addMissLifeEffect(Point place, int value) {
    Scope& number = start(place);
    if (value == 0) {
        number.picture(Frames::getMiss()).centredAt({0, 0});
        return pop(number);
    }
    number.load(iconUrl("10.png"), [this, &number, value](const LoadFile& strip) {
        number.add<DigitNumber>(strip.picture, kDamageDigits, value).centredAt({0, 0});
        pop(number);
    });
}

void EffectManager::addCritEffect(Point place, int value) {
    Scope& number = start(place);
    number.load(iconUrl("42.png"), [this, &number, value](const LoadFile& strip) {
        // Added before the digits so that it lies beneath them.
        number.picture(Frames::getAttackBG()).centredAt({-20, 0});
        number.add<DigitNumber>(strip.picture, kCritDigits, value).centredAt({0, 0});
        pop(number);
    });
}

Scope& EffectManager::start(Point place, SceneLayer layer) {
    Scope& effect = effects_.groupOn(layer).at(place);
    effect.setMouseEnable(false, false);
    return effect;
}

GMovieClip& EffectManager::playClip(Scope& effect, int effectID) {
    SoundManager::getInstance().playSoundByEffect(effectID);
    return effect.animation(effectUrl(effectID));
}

void EffectManager::pop(Scope& number) {
    number.setScale(NumberPop().scale);
    number.eachFrame([this, &number, pop = NumberPop()]() mutable {
        // The scale is applied before the step, so the negative value that ends the pop is never
        // set.
        number.setScale(pop.scale);
        if (!pop.step()) end(number);
    });
}

// The callback is taken by value because removing the scope may destroy the handler that held it.
// It runs last, when the effect has already gone.
void EffectManager::end(const Scope& effect, Callback<> callback) {
    effects_.remove(&effect);
    callback.finish();
}

}  // namespace talvero
