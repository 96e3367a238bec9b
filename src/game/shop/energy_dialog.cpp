/*
 * Shows the server's energy offer and sends the purchase when the player accepts.
 */
#include "game/shop/energy_dialog.h"

#include "game/shop/web_shop_handler.h"
#include "widgets/paragraph.h"

namespace talvero {

void BuyVigourTip::getData(EnergyOfferRecord offer) {
    // The record is stored first because `build` reads it. If the dialog is already open, `offer_`
    // still changes but nothing is redrawn here.
    offer_ = std::move(offer);
    if (!isOpen()) open();
}

void BuyVigourTip::build(Scope& ui) {
    ui.frame({544, 350});
    ui.setX(ui.x() + 20);
    ui.icon("120.png").topCentreAt({272, 20});
    paragraph(ui, offer_.content, {47, 76, 450, 66});
    ui.item(offer_.ImageId, offer_.Quality).at({50, 146});
    ui.label(offer_.name).fitted(190).at({172, 150});
    ui.label(offer_.menoy).fitted(130).at({372, 150});
    paragraph(ui, offer_.tip, {172, 184, 320, 84});
    ui.button("关闭").centredAt({150, 300}).onTap([this] { close(); });
    // Only sends the request; the dialog is not closed here.
    ui.button("饮用").centredAt({394, 300}).onTap([] { WebShopHandler::getInstance().sendBuyVig(); });
}

}  // namespace talvero
