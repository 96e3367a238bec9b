#pragma once

#include "protocol/player.h"
#include "widgets/screen.h"

namespace talvero {

/// Tells what the last level-up brought, and leads to the feature that it opened.
class UpLevelUI : public Popup, public Singleton<UpLevelUI> {
public:
    /// Shows the level-up that is waiting, if there is one.
    void init();

    LevelUpRecord data;
    bool hasUp = false;

private:
    void build(Scope& ui) override;
    void closed() override { hasUp = false; }
};

}  // namespace talvero
