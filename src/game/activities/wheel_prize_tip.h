#pragma once

#include "protocol/wheel.h"
#include "widgets/screen.h"

namespace talvero {

/// Describes a prize of the lucky wheel.
class LotteryTip : public Popup, public Singleton<LotteryTip> {
public:
    /// Nothing while it is open.
    void show(WheelPrizeRecord prize);

private:
    void build(Scope& ui) override;

    WheelPrizeRecord prize_;
};

}  // namespace talvero
