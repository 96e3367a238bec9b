#pragma once

#include "game/summon/resonance_tab.h"
#include "game/summon/travel_tab.h"
#include "widgets/screen.h"

namespace talvero {

/// The summon screen. Each of its two tabs stays unseen until the server has sent its state.
class HuanLingView : public Screen, public Singleton<HuanLingView> {
public:
    enum Tab { TYPE_ZJ, TYPE_QS };

    /// What the server last said of each tab. It outlasts the tabs, which ask for it again whenever they are built.
    struct Records {
        TravelRecord zjhl;
        ResonanceSummonRecord qshl;
    };

    /// The tab shown last, or to be shown next.
    Tab curTabIndex = TYPE_ZJ;
    Records data;
    ResonanceChoice iconData;
    // Null but for the tab that is shown.
    Ref<ZhuJiaoHuanLing> zjhl;
    Ref<QiShouHuanLing> qshl;

    bool guideZhaoHuanBtn() { return zjhl && zjhl->guideHighTravel(); }
    bool guideCloseBtn() { return guideTap(backBtn_.get()); }

private:
    void build(Scope& ui) override;

    Ref<GSimpleButton> backBtn_;
};

}  // namespace talvero
