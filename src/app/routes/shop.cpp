/*
 * Gives the shop and recharge screens the current view as their way back; offering energy goes
 * through a handler instead.
 */
#include "game/common/routes.h"
#include "game/shop/recharge_view.h"
#include "game/shop/shop_view.h"
#include "game/shop/web_shop_handler.h"

namespace talvero {

void openShop() {
    navigator().setCurrentView(WebShopUIView::getInstance(), navigator().getCurrentView());
}

void openRecharge() {
    navigator().setCurrentView(ChongUIView::getInstance(), navigator().getCurrentView());
}

void offerEnergy() {
    WebShopHandler::getInstance().sendOpenBuyVig();
}

}  // namespace talvero
