/*
 * Draws one offer as a shop row, and opens the dialog that asks how many to buy. The row takes its
 * `buy` action from the caller, so single items and gift packs share one layout. BuyTip hands a
 * confirmed id and count to WebShopHandler; the player's gold is read here but not changed.
 */
#include "game/shop/shop_row.h"

#include <fmt/format.h>

#include "core/util.h"
#include "game/common/top_bar.h"
#include "game/shop/web_shop_handler.h"

namespace talvero {
namespace {

std::string priceText(int gold) {
    return fmt::format("价格: {}", gold);
}

}  // namespace

ShopData::ShopData(const ShopItemRecord& offer, const Action& buy) {
    icon("110.png");
    item(offer).at({12, 9}).onTap(buy);
    label(offer.name).fitted(300).at({128, 10});
    label(Util::shortened(offer.descrip, 10, 9, "···")).at({128, 44});
    showPrice(offer);
    button("购买").at({434, 22}).onTap(buy);
}

void ShopData::showPrice(const ShopItemRecord& offer) {
    constexpr double kMiddle = 97, kWidest = 160;
    const Point leftMiddle{0, 0.5};
    // x is where the next price starts. If the former price ends at 200, the badge is centred at
    // 238 and the price to pay starts at 276; with `down` at 0 that price starts at 128.
    double x = 128;
    if (offer.down > 0) {
        const Rect former = label(priceText(offer.down)).fitted(kWidest).anchoredAt(leftMiddle, {x, kMiddle}).bounds();
        icon("121.png").covering({former.x, kMiddle - 7, former.w, 14});
        const Point badge{former.right() + 38, kMiddle};
        icon("122.png").centredAt(badge);
        label("特价", F11).centredAt(badge);
        x = badge.x + 38;
    }
    x = label(priceText(offer.pay)).fitted(kWidest).anchoredAt(leftMiddle, {x, kMiddle}).bounds().right();
    icon("228.png").scaled(0.7).anchoredAt(leftMiddle, {x + 2, kMiddle});
}

void BuyTip::setData(const ShopItemRecord& offer) {
    if (isOpen()) return;
    show({.item = offer,
          .price = priceText(offer.pay),
          .description = offer.descrip,
          .most = affordable(player().gold, offer.pay),
          .onConfirm = [this, id = offer.id](int count) {
              WebShopHandler::getInstance().sendBuy(id, count);
              close();
          }});
}

}  // namespace talvero
