#pragma once

#include "display/display_object.h"

/// Pulses on a 40 ms timer, for as long as the connection is held. The target keeps its last value.
namespace talvero::AlphaController {

/// The size swings between 0.9 and 1.1, about the target's pivot.
Connection addController(DisplayObject& target);
/// The opacity swings between 0.3 and 0.7; `speed` is in radians a tick.
Connection addAlphaController(DisplayObject& target, double speed = 0.2);

}  // namespace talvero::AlphaController
