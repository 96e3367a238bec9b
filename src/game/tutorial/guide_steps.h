#pragma once

#include "platform/geometry.h"

namespace talvero {

/// One control to tap. The tutorial never reaches into a screen: the screen's hook taps the control for it.
struct GuideStep {
    Rect area;
    /// False while the control is not on display.
    bool (*hook)();
    /// Reported to the server after the tap, unless 0.
    int progress = 0;
    /// Shown after the tap and before the next step.
    const char* tip = nullptr;
};

constexpr int kWalkToSummonStep = 13, kSummonStep = 14, kFieldCreatureStep = 19, kLastStep = 25;
constexpr int kFirstPhase = 4, kLastPhase = 8;
constexpr const char* kOpeningTip = "神秘女孩遗落了一件古物\n火枪";

/// `id` is 1 to `kLastStep`.
const GuideStep& guideStep(int id);
/// `phase` is `kFirstPhase` to `kLastPhase`.
int firstStepOf(int phase);

}  // namespace talvero
