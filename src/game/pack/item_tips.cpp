/*
 * Adds the actions to the detail windows of items and asks how many of a prop to use. AnceintTip
 * and PropTip both fill the one shared TipControl window and then hang buttons on it, whereas
 * OpensTip is a pop-up of its own. Requests leave through PackHandler, and the buttons carry a
 * gameID rather than a reference to the item.
 */
#include "game/pack/item_tips.h"

#include "game/common/pack_store.h"
#include "game/common/routes.h"
#include "game/common/top_bar.h"
#include "game/pack/pack_handler.h"
#include "widgets/counters.h"
#include "widgets/quantity_dialog.h"
#include "widgets/tip_control.h"

namespace talvero {
namespace {

constexpr int kMostAtOnce = 20;
constexpr double kLeftX = 50, kMiddleX = 213, kRightX = 376;

/// A button beside the detail window's "关闭". It closes the window before it acts.
void addAction(std::string_view label, double x, Action action) {
    TipControl& window = TipControl::getInstance();
    // Moves "关闭" to the right column to make room for the actions, which take their height from
    // it.
    window.closeBtn->setX(kRightX);
    window.container().button(label).at({x, window.closeBtn->y()}).onTap([&window, action = std::move(action)] {
        window.close();
        action();
    });
}

}  // namespace

void AnceintTip::init(const ItemRecord& item) {
    // Has to come before the additions below, which go into the container of the window that is
    // being shown.
    TipControl::getInstance().show(item);
    TipControl::getInstance().container().add<CareerLogo>(item.profession).at({211, 56});
    addAction("吞噬", kLeftX, [gameID = item.gameID] { openSwallowView(gameID); });
    // The wanted state is fixed when the window opens: a locked item sends false. The store
    // changes on the reply, not here.
    addAction(item.isInLock ? "解锁" : "锁定", kMiddleX,
              [gameID = item.gameID, lock = !item.isInLock] { PackHandler::getInstance().sendItemLock(gameID, lock); });
}

void AnceintTip::openSwallowView(int gameID) {
    // Looked up afresh, as the item may have left the store while its window was open.
    const ItemRecord* item = packStore().item(gameID);
    if (!item) return;
    topBar().hideBtns();
    openItemDevour(item->mainType, gameID, navigator().getCurrentView());
}

void PropTip::init(const ItemRecord& prop) {
    TipControl::getInstance().show(prop);
    if (!prop.enableUse) return;
    addAction("使用", kLeftX, [gameID = prop.gameID] { PackHandler::getInstance().sendUseProp(gameID); });
}

void OpensTip::init(const ItemRecord& prop) {
    // While the dialog is open, a further call is ignored, so the prop cannot change under the
    // count being chosen.
    if (isOpen()) return;
    prop_ = prop;
    open();
}

void OpensTip::build(Scope& ui) {
    ui.frame({544, 350});
    ui.icon("147.png").topCentreAt({272, 28});
    ui.label("批量使用" + prop_.name, F7).fitted(460).centredAt({272, 60});
    // A stack of 35 allows 20 at once, a stack of 7 allows 7.
    const int most = std::min(prop_.counts, kMostAtOnce);
    const QuantityStepper& stepper = ui.add<QuantityStepper>(most, QuantityStepper::Leap::ToMost, F7).at({187, 132});
    ui.button("关闭").centredAt({150, 292}).onTap([this] { close(); });
    // The count is read at the tap, from the stepper that belongs to this same window.
    ui.button("使用").centredAt({394, 292}).onTap([this, &stepper] {
        PackHandler::getInstance().sendUsePropS(prop_.gameID, stepper.count());
        close();
    });
}

}  // namespace talvero
