/*
 * Moves the scene's root by one shake offset per frame.
 */
#include "game/battle/shock_screen.h"

#include "core/scene.h"

namespace talvero {

void ShockScreen::shock() {
    Scene& scene = Scene::getInstance();
    shaking_ = scene.frame.connect([this, &scene, step = std::size_t{0}]() mutable {
        scene.root.setPosition(kShakeOffsets[step]);
        // There are eleven offsets, so the eleventh frame ends it.
        if (++step == kShakeOffsets.size()) shaking_.cancel();
    });
}

}  // namespace talvero
