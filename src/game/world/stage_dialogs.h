#pragma once

#include "platform/signal.h"
#include "protocol/world.h"

namespace talvero {

/// Asks whether to enter a stage, under its three-star reward while that has not been claimed.
void showStageDialogs(const StageButtonRecord& stage, Action enter);

}  // namespace talvero
