/*
 * Draws the first recharge rewards and the two dialogs around them. Both dialogs store their data
 * before `open`, because `build` reads it, and ignore calls while open, so the data kept is the
 * data shown. `ChongTip` only leads to the recharge screen, whereas `ChongTip1` starts the payment
 * itself.
 */
#include "game/shop/first_recharge.h"

#include <fmt/format.h>

#include "game/common/routes.h"
#include "game/shop/gift_pack.h"
#include "game/shop/recharge_view.h"

namespace talvero {
namespace {

/// The middles of the four reward places.
constexpr int kSilverPlace = -189, kGoldPlace = -63, kGiftPlaces[] = {63, 189};
constexpr int kLargeAmount = 1000;

}  // namespace

FirstRechargeBanner::FirstRechargeBanner(std::string_view pictureName, const FirstRechargeRecord& offer) {
    icon(pictureName).anchoredAt({0.5, 1}, {0, kHeight});
    label(std::to_string(offer.yin), F32).fitted(116).centredAt({kSilverPlace, 244});
    label("金币双倍", F32).centredAt({kGoldPlace, 236});
    // Stops at the shorter of the two: a third gift has no place and is left out, and a missing
    // one leaves its place empty.
    for (std::size_t i = 0; i < std::min(offer.shou.size(), std::size(kGiftPlaces)); ++i) {
        // The tile's text is centred on x = 68, which is about 61 at a scale of 0.9. The first
        // gift therefore starts at 63 - 61 = 2.
        add<PackAgeData>(offer.shou[i], PackAgeData::Mode::Gift).scaled(0.9).at({kGiftPlaces[i] - 61, 104});
    }
}

void ChongTip::getData(FirstRechargeRecord offer) {
    if (isOpen()) return;
    offer_ = std::move(offer);
    open();
}

void ChongTip::build(Scope& ui) {
    ui.frame({564, 480});
    // The banner's origin is its middle, so it goes at half the frame's width: 564 / 2 = 282.
    ui.add<FirstRechargeBanner>("116.png", offer_).at({282, 100});
    ui.button("关闭", "39.png").centredAt({160, 424}).onTap([this] { close(); });
    ui.button("充值", "39.png").centredAt({404, 424}).onTap([this] {
        openRecharge();
        close();
    });
}

void ChongTip1::init(int yuan) {
    if (isOpen()) return;
    yuan_ = yuan;
    open();
}

void ChongTip1::build(Scope& ui) {
    ui.frame({544, 350});
    ui.icon("123.png").topCentreAt({272, 36});
    ui.iconButton("30.png").at({490, 6}).onTap([this] { close(); });
    // The amount is captured by value, so each button orders its own.
    const auto offer = [&ui](int yuan, int x) {
        ui.button(fmt::format("充{}", yuan), "32.png").centredAt({x, 294}).onTap([yuan] {
            ChongUIView::sendGetOrderCode(yuan);
        });
    };
    offer(yuan_, 150);
    offer(kLargeAmount, 394);
}

}  // namespace talvero
