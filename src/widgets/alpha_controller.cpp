/*
 * Makes a display object pulse in size or opacity by feeding a sine wave from one shared timer
 * routine to a small setter.
 */
#include "widgets/alpha_controller.h"

#include "platform/timers.h"

namespace talvero::AlphaController {
namespace {

Connection pulse(DisplayObject& target, double speed, void (*apply)(DisplayObject&, double wave)) {
    // The target is held through a `Ref` that is tested on each tick. At a speed of 0.2 a full
    // swing takes about 31 ticks, or 1.3 seconds.
    return timers().every(40ms, [object = Ref<DisplayObject>(target), speed, apply, angle = 0.0]() mutable {
        if (object) apply(*object, std::sin(angle));
        angle += speed;
    });
}

}  // namespace

Connection addController(DisplayObject& target) {
    return pulse(target, 0.2, [](DisplayObject& object, double wave) { object.setScale(1 + wave * 0.1); });
}

Connection addAlphaController(DisplayObject& target, double speed) {
    return pulse(target, speed, [](DisplayObject& object, double wave) { object.setAlpha(0.5 + wave * 0.2); });
}

}  // namespace talvero::AlphaController
