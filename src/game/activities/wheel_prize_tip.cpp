/*
 * Shows one prize in a popup, with its picture, its name and a description that scrolls.
 */
#include "game/activities/wheel_prize_tip.h"

#include "widgets/description_text.h"
#include "widgets/scroll_controller.h"

namespace talvero {

void LotteryTip::show(WheelPrizeRecord prize) {
    if (isOpen()) return;
    // build() reads the prize from this member, so it has to be stored before the popup opens.
    prize_ = std::move(prize);
    open();
}

void LotteryTip::build(Scope& ui) {
    ui.frame({543, 450});
    ui.icon("9.png").at({22, 24});
    ui.item(prize_.ImageID, prize_.Quality, prize_.code).at({34, 25});
    ui.label(prize_.name).fitted(340).at({160, 62});
    ScrollController& description = ui.add<ScrollController>(Rect{30, 150, 494, 220});
    description.content().add<ShuoMingTip>(prize_.descrip, 460);
    description.updateScroll();
    ui.button("关闭").topCentreAt({271, 380}).onTap([this] { close(); });
}

}  // namespace talvero
