#pragma once

#include "core/singleton.h"
#include "protocol/ladder.h"
#include "widgets/screen.h"

namespace talvero {

/// What points have bought. A banner passes first, and the mask is up from its start.
class SuccessResultUI : public Popup, public Singleton<SuccessResultUI> {
public:
    /// `exchangeID` is the reward that "继续兑换" asks for again.
    void show(LadderExchangeResultRecord result, int exchangeID);

private:
    void build(Scope& ui) override;

    LadderExchangeResultRecord data;
    int exchangeID_ = 0;
    bool bannerHasPassed_ = false;
};

}  // namespace talvero
