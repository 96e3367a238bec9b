#pragma once

#include <array>

#include "core/singleton.h"
#include "display/bitmap.h"
#include "display/stage.h"
#include "platform/timers.h"

namespace talvero {

enum SceneLayer {
    LAYER_WORLD,   ///< backdrops and the ground that takes walking taps
    LAYER_VIEW,    ///< the current screen
    LAYER_EFFECT,  ///< battle effects; never takes input
    LAYER_TOP,     ///< the top bar, dialogs and pop-ups
    LAYER_SYSTEM,  ///< the wait overlay, floating prompts, tutorial marks
    LAYER_EXIT,    ///< the reconnect button and the exit confirmation, which nothing may cover
    LAYER_COUNTS
};

/// The stage with its six layers, and the frame tick.
class Scene : public Singleton<Scene> {
public:
    static constexpr Millis kFrame = 25ms;

    Scene();

    /// Stretches the design surface over the stage and starts the tick.
    void init(Size stageSize);
    bool started() const { return tick_.active(); }
    static DisplayContainer& layer(SceneLayer index) { return getInstance().layers_[index]; }

    Stage stage;
    /// Under everything, in device pixels.
    Bitmap bg;
    /// The parent of the layers, in design pixels: every tap bubbles through it, and the screen shake moves it.
    DisplayContainer root;
    /// Raised by every tick, after the current screen's `update`.
    Signal<> frame;

private:
    std::array<DisplayContainer, LAYER_COUNTS> layers_;
    Connection tick_;
};

}  // namespace talvero
