/*
 * Drives the tutorial's overlay from step to step. `beginGuide` turns a phase into its first step,
 * and `build` draws either a tip card or a darkened screen with one opening, depending on
 * `guideID`. A tap near the opening runs the step's hook, reports progress if the step has any,
 * and moves on to a tip, the next step or the end.
 */
#include "game/tutorial/guide.h"

#include <fmt/format.h>

#include "core/app_config.h"
#include "core/frames.h"
#include "game/login/login_handler.h"
#include "net/wait_overlay.h"
#include "platform/log.h"
#include "widgets/alpha_controller.h"

namespace talvero {
namespace {

/// How far outside its rectangle a tap still counts.
constexpr double kTolerance = 40;

/// Unlike `Rect::contains`, with all four edges included.
bool nearEnough(Point tap, const Rect& area) {
    // For an area of {20, 208, 47, 49} the reach is x from -20 to 107 and y from 168 to 297.
    const Rect reach = area.grown(kTolerance);
    return tap.x >= reach.x && tap.x <= reach.right() && tap.y >= reach.y && tap.y <= reach.bottom();
}

void pulseGlow(Scope& ui, GBitmap& card) {
    const auto glow = [&card](int tenths) { card.setGlow(Glow{0xFFFFBE, tenths / 10.0, 20, 10}); };
    glow(1);
    // The counter climbs from 1 to 10, falls to 0 and climbs again, so a full swing of 20 ticks
    // takes two seconds.
    ui.every(100ms, [glow, tenths = 1, dir = 1]() mutable {
        tenths += dir;
        if (tenths == 0 || tenths == 10) dir = -dir;
        glow(tenths);
    });
}

}  // namespace

void Guide::resume(int storedStep) {
    debugPrint(fmt::format("tutorial: from stored step {}", storedStep));
    if (storedStep == 0) return LoginHandler::getInstance().sendGuideBeginTalk();
    if (storedStep == 1) return LoginHandler::getInstance().sendGuideFight();
    // Stored steps 2 and 3 both lead to phase 4, and 7 leads to 8. From 8 on nothing starts.
    if (storedStep >= 2 && storedStep < kLastPhase) beginGuide(std::max(storedStep + 1, kFirstPhase));
}

void Guide::beginGuide(int phase) {
    if (phase < kFirstPhase) return;
    isBeginGuide = phase <= kLastPhase;
    if (!isBeginGuide) {
        debugPrint("tutorial: over");
        return close();
    }
    // Only the first phase opens with a card; step 1 follows when it is closed.
    if (phase == kFirstPhase) return setTipInfo(kOpeningTip, firstStepOf(phase));
    setButtonPos(firstStepOf(phase));
}

void Guide::setButtonPos(int id) {
    debugPrint(fmt::format("tutorial: step {}", id));
    // Set before `open()`, because `build` chooses between card and step by it.
    guideID = id;
    open();
}

void Guide::setTipInfo(const char* text, int nextStep) {
    debugPrint(fmt::format("tutorial: tip, then step {}", nextStep));
    guideID = 0;
    tip_ = text;
    stepAfterTip_ = nextStep;
    open();
}

void Guide::build(Scope& ui) {
    guideID == 0 ? buildTip(ui) : buildStep(ui);
}

void Guide::buildStep(Scope& ui) {
    const Rect hole = guideStep(guideID).area;
    ui.blocker();
    // The strips above and below span the full width, those beside the hole only its height, so
    // none overlap. A hole flush with an edge leaves an empty strip, which is skipped.
    for (const Rect& side :
         {Rect(0, 0, kSurface.w, hole.y), Rect(0, hole.bottom(), kSurface.w, kSurface.h - hole.bottom()),
          Rect(0, hole.y, hole.x, hole.h), Rect(hole.right(), hole.y, kSurface.w - hole.right(), hole.h)}) {
        if (!side.empty()) ui.picture(Frames::getMaskData()).covering(side);
    }
    ui.hold(AlphaController::addAlphaController(ui.icon("229.png").covering(hole.grown(10)), 1));
    taps_ = ui.listen(EventType::Click, [this, hole](const Event& tap) {
        if (nearEnough(tap.local, hole)) doGuide();
    });
}

void Guide::buildTip(Scope& ui) {
    ui.picture(Frames::getMaskData()).sized(kSurface);
    pulseGlow(ui, ui.icon("230.png").at({88, 45}));
    ui.label(tip_, F28).wrapped(300).at({103, 70});
    ui.button("关闭").at({400, 73}).onTap([this] { setButtonPos(stepAfterTip_); });
}

void Guide::doGuide() {
    const int id = guideID;
    const GuideStep& step = guideStep(id);
    // While the control is not on display nothing is reported and the step stays, so the next tap
    // tries again.
    if (!step.hook()) return;
    if (step.progress != 0) {
        debugPrint(fmt::format("tutorial: progress {}", step.progress));
        LoginHandler::getInstance().sendGuideUI(step.progress);
    }
    if (id == kFieldCreatureStep) SendNetLoadingUI::getInstance().hide();

    // Without the listener, further taps cannot run the hook twice while the overlay stays up.
    if (id == kWalkToSummonStep) return taps_.cancel();  // the hero's arrival brings the next step
    // There is no step 26 to look up; phase 9 closes the overlay instead.
    if (id == kLastStep) return beginGuide(kLastPhase + 1);
    step.tip ? setTipInfo(step.tip, id + 1) : setButtonPos(id + 1);
}

}  // namespace talvero
