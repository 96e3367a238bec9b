#include "game/common/routes.h"
#include "game/common/top_bar.h"
#include "game/shop/recharge_view.h"
#include "game/shop/shop_view.h"
#include "game/shop/web_shop_handler.h"

namespace talvero {
namespace {

void openOverCurrent(BaseView& view) {
    // A server dialog can lead here before any feature was opened, and the close button needs somewhere to go.
    if (!navigator().getLastModel()) markLastModel();
    navigator().setCurrentView(view, navigator().getCurrentView());
}

}  // namespace

void openShop() {
    openOverCurrent(WebShopUIView::getInstance());
}

void openRecharge() {
    openOverCurrent(ChongUIView::getInstance());
}

void offerEnergy() {
    WebShopHandler::getInstance().sendOpenBuyVig();
}

}  // namespace talvero
