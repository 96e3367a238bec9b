/*
 * Shows the amounts that can be bought and starts the payment for the one chosen. Entering without
 * offers requests them and draws only the frame; `showOffers` stores them and makes this screen
 * current. On a first recharge a tap goes through `ChongTip1`, otherwise straight to
 * `sendGetOrderCode`, where both ways meet.
 */
#include "game/shop/recharge_view.h"

#include <limits>

#include <fmt/format.h>

#include "game/common/top_bar.h"
#include "game/login/account_service.h"
#include "game/shop/energy_dialog.h"
#include "game/shop/first_recharge.h"
#include "game/shop/web_shop_handler.h"
#include "widgets/prompts.h"
#include "widgets/scroll_controller.h"

namespace talvero {
namespace {

// The rate is also written out in the label under the list, so the two must change together.
constexpr int kGoldPerYuan = 10;
constexpr int kRowPitch = 126;

/// The row of one amount.
class ChongData : public Fluent<ChongData, Scope> {
public:
    ChongData(const RechargeAmountRecord& amount, bool firstRecharge) {
        icon("133.png");
        label(fmt::format("{}  元", amount.Price), F40).fitted(310).centredAt({272, 38});
        label(fmt::format("额外赠送{}%金币", amount.zeng), F33).fitted(310).centredAt({272, 84});
        button("购买").at({434, 34}).onTap([yuan = amount.Price, firstRecharge] {
            if (firstRecharge) return ChongTip1::getInstance().init(yuan);
            ChongUIView::sendGetOrderCode(yuan);
        });
    }
};

}  // namespace

void ChongUIView::showOffers(RechargeRecord offers) {
    chongArr = std::move(offers);
    navigator().setCurrentView(*this);
}

void ChongUIView::sendGetOrderCode(int yuan) {
    // Rejects zero, negative amounts and any whose product would overflow. The highest accepted
    // amount is 214748364, which gives 2147483640; one more would no longer fit an `int`.
    if (yuan <= 0 || yuan > std::numeric_limits<int>::max() / kGoldPerYuan) return prompt("充值金额无效");
    HttpManager::getInstance().sendReChargeMoney(yuan * kGoldPerYuan);
}

void ChongUIView::entered() {
    topBar().hideBtns();
    BuyVigourTip::getInstance().close();  // it may be what the gold was lacking for
    if (!chongArr) WebShopHandler::getInstance().sendChong();
}

void ChongUIView::build(Scope& ui) {
    ui.panel("充值");
    ui.closeButton().onTap(closeFeature);
    ui.backButton().onTap([] { navigator().back(); });
    ui.innerFrame({25, 280, 590, 588});
    if (!chongArr) return;

    ScrollController& list = ui.add<ScrollController>(Rect{34, 291, 574, 565});
    buildList(list.content());
    // Comes after `buildList`, which sets the content's size.
    list.updateScroll();
    ui.label("兑换比例: 1元 = 10金币", F33).centredAt({320, 904});
}

void ChongUIView::left() {
    // That dialog stays open after a tap on an amount, so it is closed here along with the screen.
    ChongTip1::getInstance().close();
}

// Needs `chongArr` to be set, which `build` checks first. The running `y` ends as the content's
// height: with the banner and five amounts it is 284 + 5 * 126 = 914, without the banner 630.
void ChongUIView::buildList(Scope& list) const {
    double y = 0;
    if (chongArr->show) {
        list.add<FirstRechargeBanner>("119.jpg", *chongArr).at({282, 0});
        y = FirstRechargeBanner::kHeight + 4;
    }
    for (const RechargeAmountRecord& amount : chongArr->mai) {
        list.add<ChongData>(amount, chongArr->show).at({0, y});
        y += kRowPitch;
    }
    list.setSize({564, y});
}

}  // namespace talvero
