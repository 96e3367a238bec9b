#pragma once

#include "core/singleton.h"
#include "protocol/ladder.h"
#include "widgets/screen.h"

namespace talvero {

/// Offers to use the item that gives more attempts, or to buy it when the player has none.
class ResumeUseUI : public Popup, public Singleton<ResumeUseUI> {
public:
    void show(AttemptsItemRecord item);

private:
    void build(Scope& ui) override;

    AttemptsItemRecord data;
};

}  // namespace talvero
