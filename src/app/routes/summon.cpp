/*
 * Opens the summon screen; the resonance variant sets the shared tab index first, then takes the
 * same path.
 */
#include "game/common/routes.h"
#include "game/summon/summon_view.h"

namespace talvero {

void openSummon(BaseView* wayBack) {
    navigator().setCurrentView(HuanLingView::getInstance(), wayBack);
}

void openResonanceSummon(BaseView* wayBack) {
    HuanLingView::getInstance().curTabIndex = HuanLingView::TYPE_QS;
    openSummon(wayBack);
}

}  // namespace talvero
