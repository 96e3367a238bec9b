/*
 * Connects the wheel's two messages to its view: one reply opens the wheel, the other sets the
 * tickets left and starts the spin.
 */
#include "game/activities/wheel_handler.h"

#include "game/activities/wheel_view.h"

namespace talvero {

using namespace CommandConfig;

WheelHandler::WheelHandler() : MessageHanlder(TYPE_HUANLING, Overlay::Hide) {
    onReply<WheelRecord>(C_VIEW_WHELL, [](WheelRecord wheel) { LotteryUIView::getInstance().show(std::move(wheel)); });
    onReply<WheelSpinRecord>(C_CHOOSE_WHELL, [](WheelSpinRecord spin) {
        LotteryUIView& view = LotteryUIView::getInstance();
        // Separate from the spin, so the count is kept even when runMov() ignores the prizes.
        view.updataNum(spin.ticketsLeft);
        view.runMov(std::move(spin.prizes));
    });
}

void WheelHandler::sendOpenWhell() const {
    sendMessage(request(C_VIEW_WHELL));
}

void WheelHandler::sendChoose(SpinMode mode) const {
    sendMessage(request(C_CHOOSE_WHELL).putI32(static_cast<int>(mode)));
}

}  // namespace talvero
