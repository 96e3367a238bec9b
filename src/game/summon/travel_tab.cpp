/*
 * Fills the protagonist's tab: an optional free choice of a creature above three travel offers in
 * a scrolling list. Server state enters through setProperty() or the narrower setters, and each
 * TravelOffer works out from its countdown and free count whether it shows a price. Taps on the
 * offers go through onSummon(), so the result panel can repeat them.
 */
#include "game/summon/travel_tab.h"

#include <fmt/format.h>

#include "game/common/top_bar.h"
#include "game/summon/summon_handler.h"
#include "game/summon/summon_result.h"
#include "widgets/top_ui.h"

namespace talvero {
namespace {

constexpr int kFreePetLevel = 10;
constexpr double kPanelPitch = 192;

HuanLingHandler& handler() {
    return HuanLingHandler::getInstance();
}

bool mayTakeFreePet() {
    return player().expLevel >= kFreePetLevel;
}

void confirmFreePet(int choice) {
    if (!mayTakeFreePet()) return;
    const auto take = [choice] {
        HuanLingResult::getInstance().offerNoRepeat();
        handler().sendTowChooseOne(choice);
    };
    showDialog({.title = "召唤",
                .desp = "是否确定召唤",
                .leftBtnText = "确定",
                .leftCHandler = take,
                .rightBtnText = "取消",
                .topWidth = 500})
        .setDespPosx();
}

}  // namespace

TravelOffer::TravelOffer(std::string_view background) {
    // The price group and the button are already children by now, being initialised as members, so
    // the background goes in at index 0 to lie beneath them.
    addChildAt(icon(background), 0);
    price_.icon("228.png").centredAt({0, 0});
    priceText_.fitted(110).anchoredAt({0, 0.5}, {18, 0});
    layOut();
}

void TravelOffer::setFree(int seconds, int freeCount) {
    freeCount_ = freeCount;
    // layOut() reads the remaining seconds, so the countdown starts first. It is also run at zero,
    // when the price may have to vanish.
    status_.start(seconds, [this] { layOut(); });
    layOut();
}

std::string TravelOffer::statusText(int secondsLeft) const {
    if (secondsLeft > 0) return Util::formatDate(secondsLeft) + "后免费";
    return freeCount_ > 0 ? fmt::format("免费唤灵{}次", freeCount_) : "";
}

/// The price and the countdown share their place; either alone stands in its middle.
void TravelOffer::layOut() {
    // While the countdown runs, the price sits at y 124 and the status is centred on 158; at zero
    // both use 141, and the price hides if a free summon is left.
    const double apart = status_.secondsLeft() > 0 ? 17 : 0;
    price_.at({284, 141 - apart}).shown(!isFree());
    status_.fitted(196).centredAt({312, 141 + apart});
}

ZhuJiaoHuanLing::ZhuJiaoHuanLing() {
    onSummon(low_.zhaoHuanBtn,
             [this] { low_.isFree() ? handler().sendFreeLowTravel() : handler().sendYuanBaoLowTravel(); });
    onSummon(high_.zhaoHuanBtn,
             [this] { high_.isFree() ? handler().sendFreeHighTravel() : handler().sendYuanBaoHighTravel(); });
    onSummon(third_.zhaoHuanBtn, [] { handler().sendSanQian(); });
}

void ZhuJiaoHuanLing::setProperty(const TravelRecord& state) {
    low_.setPrice(state.yuanbao1);
    high_.setPrice(state.yuanbao2);
    third_.setPrice(state.yuanbao3);
    setFreeLowTravel(state);
    setFreeHighTravel(state.time2);
    offerFreePet(!state.isIcon);
    setVisible(true);
}

void ZhuJiaoHuanLing::offerFreePet(bool offered) {
    freePet_.clear();
    if (offered) buildFreePet();
    double y = offered ? kPanelPitch : 0;
    // Each panel takes y and moves it on by 192: tops at 192, 384 and 576 with the free choice,
    // and a content height of 768; without it, 0, 192 and 384, and 576.
    for (TravelOffer* travel : {&low_, &high_, &third_}) travel->setY(std::exchange(y, y + kPanelPitch));
    list_.setScrollContainerH(y);
}

void ZhuJiaoHuanLing::buildFreePet() {
    freePet_.icon("260.png");
    for (const int choice : {0, 1}) {
        GSimpleButton& take = freePet_.iconButton("36.png").at({45 + 345 * choice, 127});
        take.onTap([choice] { confirmFreePet(choice); }).setGrey(!mayTakeFreePet());
    }
}

}  // namespace talvero
