/*
 * Shows the shop's two lists on tabs and opens the dialogs for a purchase and for lacking gold. If
 * a list is empty on entry, entered() asks the server for the data and build() draws just the
 * frame. The item list's reply then comes to showOffers(), which makes this view current again,
 * and the rows are drawn. The gift packs are written into LiBaoArr from outside, by
 * WebShopHandler.
 */
#include "game/shop/shop_view.h"

#include <fmt/format.h>

#include "game/common/routes.h"
#include "game/common/top_bar.h"
#include "game/pack/pack_view.h"
#include "game/shop/gift_pack.h"
#include "game/shop/shop_row.h"
#include "game/shop/vip_view.h"
#include "game/shop/web_shop_handler.h"
#include "widgets/top_ui.h"

namespace talvero {
namespace {

constexpr int kDialogWidth = 544;

std::string vipLine(const VipUIView& vip) {
    // Both conditions must hold: level 11 with nothing left to recharge gets the short line, while
    // level 11 with 50 still to go gets the next-level line.
    const bool atTheTop = vip.DLev > 10 && vip.DNum == 0;
    return atTheTop ? fmt::format("您是VIP {}", vip.DLev) : vip.nextLevelLine();
}

void viewPurchase() {
    PackUIView::getInstance().openPackType(PackUIView::TYPE_DJ);
    openPack(&WebShopUIView::getInstance());
}

}  // namespace

void WebShopUIView::showOffers(std::vector<ShopItemRecord> offers) {
    WebShopArr = std::move(offers);
    // Set before the view is made current, because entered() reads it. Without it an empty list
    // would send entered() back to asking, and each empty reply would do the same again.
    answered_ = true;
    navigator().setCurrentView(*this);
}

void WebShopUIView::removePack(int id) {
    std::erase_if(LiBaoArr, [id](const GiftPackRecord& pack) { return pack.id == id; });
    // The reply can come when no rows are on screen, or on the other tab. The pack is gone from
    // the list in either case.
    if (rows_ && curTabIndex == PACKAGE_TYPE) showRows();
}

void WebShopUIView::buyTipHandler() {
    showDialog({.desp = brown("购买成功", 60),
                .leftBtnText = "查看",
                .leftCHandler = viewPurchase,
                .rightBtnText = "确定",
                .topWidth = kDialogWidth})
        .setDespPosx();
}

void WebShopUIView::ChongHandler() {
    TopUI& dialog = showDialog({.title = "金币不足",
                                .desp = brown("您的金币不足,充值可获额外金币奖励！", 30),
                                .leftBtnText = "关闭",
                                .rightBtnText = "充值",
                                .rightCHandler = openRecharge,
                                .topWidth = kDialogWidth});
    dialog.desptxt->fitted(kDialogWidth - 60).setY(dialog.desptxt->y() + 16);
    dialog.setDespPosx();
}

void WebShopUIView::entered() {
    topBar().hideBtns();
    // The exchange stands first so that the flag is used up by this visit, and a later one with an
    // empty list asks again.
    waiting_ = !std::exchange(answered_, false) && (WebShopArr.empty() || LiBaoArr.empty());
    if (!waiting_) return;
    // The answer to the last of these builds the screen.
    requestVipLevels();
    // This reply just fills LiBaoArr, so it has to come before the item list's reply, which draws
    // the screen.
    WebShopHandler::getInstance().sendLiBao();
    WebShopHandler::getInstance().sendOpenList();
}

void WebShopUIView::build(Scope& ui) {
    ui.panel("商城");
    ui.closeButton().onTap(closeFeature);
    ui.innerFrame({25, 338, 590, 500});
    if (waiting_) return;

    ui.iconButton("12.png").at({504, 210}).onTap(openRecharge);
    ui.tabs("18.png", F15, "商城,礼包", curTabIndex, [this](int tab) {
          curTabIndex = tab;
          showRows();
          rows_->toTop();
      }).at({48, 278});
    rows_ = ui.rows({34, 349, 574, 477}, 129);
    showRows();

    VipUIView& vip = VipUIView::getInstance();
    ui.label(vipLine(vip), F25).fitted(580).centredAt({320, 858});
    ui.button("VIP特权查看", "3.png").centredAt({320, 908}).onTap([this, &vip] {
        navigator().setCurrentView(vip, this);
    });
}

void WebShopUIView::left() {
    curTabIndex = SHOP_TYPE;
    BuyTip::getInstance().close();
    PackAgeTip::getInstance().close();
}

void WebShopUIView::showRows() {
    if (curTabIndex == SHOP_TYPE) {
        rows_->show(WebShopArr, [](Scope& row, const ShopItemRecord& offer) {
            // The record is copied, so the tap doesn't depend on a vector that showOffers() may
            // replace.
            row.add<ShopData>(offer, [offer] { BuyTip::getInstance().setData(offer); });
        });
    } else {
        rows_->show(LiBaoArr, [](Scope& row, const GiftPackRecord& pack) {
            row.add<ShopData>(pack, [pack] { PackAgeTip::getInstance().init(pack); });
        });
    }
}

}  // namespace talvero
