#pragma once

#include "widgets/screen.h"

namespace talvero {

/// Shown once, when a stage has been completed for the first time.
class CompleteDuplicateUI : public Popup, public Singleton<CompleteDuplicateUI> {
public:
    void init(int stars);

    /// The stage that the last first completion opened.
    int newMapBtnID = -1;

private:
    void build(Scope& ui) override;
    void leave();

    int starLV = 0;
};

}  // namespace talvero
