/*
 * Joins the server's shop messages to the screens and dialogs that show them. The constructor
 * registers what happens on each reply, and the send methods just write a request and return. A
 * purchase therefore shows its effect when the reply arrives, not when it is sent.
 */
#include "game/shop/web_shop_handler.h"

#include "game/shop/energy_dialog.h"
#include "game/shop/first_recharge.h"
#include "game/shop/gift_pack.h"
#include "game/shop/recharge_view.h"
#include "game/shop/shop_view.h"
#include "protocol/list_record.h"

namespace talvero {

using namespace CommandConfig;

WebShopHandler::WebShopHandler() : MessageHanlder(TYPE_VALUEADD, Overlay::Hide) {
    // showOffers() also makes the shop the current view, so this reply can change the screen.
    onReply<ListRecord<ShopItemRecord>>(
        CMD_SHOP_LIST, [](auto offers) { WebShopUIView::getInstance().showOffers(std::move(offers.entries)); });
    onReply(CMD_SHOP_BUY, WebShopUIView::buyTipHandler);
    // Stores the packs without redrawing; the item list's reply draws them.
    onReply<ListRecord<GiftPackRecord>>(
        CMD_GIFT_LIST, [](auto packs) { WebShopUIView::getInstance().LiBaoArr = std::move(packs.entries); });
    onReply<GiftPurchaseRecord>(CMD_GIFT_BUY, [](GiftPurchaseRecord purchase) {
        // A refused purchase leaves the pack on offer, but the dialog closes either way.
        if (purchase.bought) WebShopUIView::getInstance().removePack(purchase.id);
        PackAgeTip::getInstance().close();
    });

    onReply<EnergyOfferRecord>(CMD_BUY_ENERGY_TOP,
                               [](EnergyOfferRecord offer) { BuyVigourTip::getInstance().getData(std::move(offer)); });
    onReply(CMD_BUY_ENERGY, [] { BuyVigourTip::getInstance().close(); });

    onReply<FirstRechargeRecord>(CMD_VCOIN_TOP, [](FirstRechargeRecord offer) {
        // Without a first-recharge offer to show, the player gets the plain dialog about lacking
        // gold. The return keeps the offer's dialog from opening as well.
        if (!offer.show) return WebShopUIView::ChongHandler();
        ChongTip::getInstance().getData(std::move(offer));
    });
    onReply<RechargeRecord>(CMD_VIEW_CHARGE,
                            [](RechargeRecord offers) { ChongUIView::getInstance().showOffers(std::move(offers)); });
}

void WebShopHandler::sendOpenList() const {
    sendMessage(request(CMD_SHOP_LIST));
}

void WebShopHandler::sendBuy(int id, int count) const {
    // The order of the puts is the order of the fields in the message, so id and count, both
    // 32-bit, must not be swapped.
    sendMessage(request(CMD_SHOP_BUY).putI32(id).putI32(count));
}

void WebShopHandler::sendLiBao() const {
    sendMessage(request(CMD_GIFT_LIST));
}

void WebShopHandler::sendBuyLiBao(int id) const {
    sendMessage(request(CMD_GIFT_BUY).putI32(id));
}

void WebShopHandler::sendOpenBuyVig() const {
    sendMessage(request(CMD_BUY_ENERGY_TOP));
}

void WebShopHandler::sendBuyVig() const {
    sendMessage(request(CMD_BUY_ENERGY));
}

void WebShopHandler::sendChong() const {
    sendMessage(request(CMD_VIEW_CHARGE));
}

}  // namespace talvero
