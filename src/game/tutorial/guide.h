#pragma once

#include "game/tutorial/guide_steps.h"
#include "widgets/screen.h"

namespace talvero {

/// The tutorial's overlay: it darkens everything but the control to tap next, or shows a tip card. It takes every tap,
/// and stays in place while screens change beneath it.
class Guide : public Popup, public Singleton<Guide> {
public:
    Guide() : Popup(LAYER_SYSTEM, Backdrop::None) {}

    /// Starts what the player record's step calls for: the story, its fight, or the phase after the last one reported.
    void resume(int storedStep);
    /// A phase past the last one ends the tutorial.
    void beginGuide(int phase = kFirstPhase);
    void setButtonPos(int id);

    bool isBeginGuide = false;
    /// The step that is shown; 0 during a tip card and without an overlay.
    int guideID = 0;

private:
    void build(Scope& ui) override;
    void closed() override { guideID = 0; }
    void buildStep(Scope& ui);
    void buildTip(Scope& ui);
    void setTipInfo(const char* text, int nextStep);
    void doGuide();

    const char* tip_ = nullptr;
    int stepAfterTip_ = 0;
    Connection taps_;
};

}  // namespace talvero
