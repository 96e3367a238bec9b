/*
 * Lays out modal dialogs and keeps the dimming mask under the right pop-up. A `TopUI` builds
 * itself from its `Dialog` from the top down, each part placed by the one above it, and a pressed
 * button closes it through `TopUIControl`. The control owns the dialogs by slot and holds weak
 * claims on the mask; whenever a claim is made or ends, `placeMask` works out the mask's place
 * anew.
 */
#include "widgets/top_ui.h"

#include <fmt/format.h>

#include "core/app_config.h"
#include "core/frames.h"

namespace talvero {
namespace {

constexpr double kButtonGap = 20;

}  // namespace

TopUI::TopUI(const Dialog& dialog) : topWidth_(dialog.topWidth) {
    const double middle = topWidth_ / 2.0, centredLeft = std::floor(middle - 58);
    titletxt = label(dialog.title, F8).fitted(topWidth_ - 40).topCentreAt({middle, 23});
    desptxt = markup(dialog.desp, F9).wrapped(topWidth_ - 70).at({40, titletxt->bounds().bottom()});
    if (dialog.image) {
        const ItemIcon& tile = item(*dialog.image).at({centredLeft, desptxt->y() + 10});
        desptxt->wrapped(topWidth_ - 70, TextAlign::Centre).at({35, tile.y() + 116});
    }

    // At a width of 370 a lone left button stands at 127, while a pair stands at 35 and 220. The
    // left button is made even without a text, because the frame's height is taken from it.
    const bool alone = dialog.rightBtnText.empty() && !dialog.leftBtnText.empty();
    leftBtn = button(dialog.leftBtnText, dialog.leftBtnUrl, dialog.leftBtnFormat).at({alone ? centredLeft : 35, 0});
    leftBtn->onTap([this, dialog] { press(dialog.leftCHandler, dialog.leftCommon, dialog.param); });
    if (!dialog.rightBtnText.empty()) {
        rightBtn = button(dialog.rightBtnText, dialog.rightBtnUrl, dialog.rightBtnFormat).at({topWidth_ - 150, 0});
        rightBtn->onTap([this, dialog] { press(dialog.rightCHandler, dialog.rightCommon, dialog.param); });
    }

    // However long the server's text is, the buttons stay on the screen.
    constexpr double kFoot = 70, kLowestButtons = AppConfig::AppH - kFoot;
    desptxt->setClip(Rect{0, 0, AppConfig::AppW, kLowestButtons - kButtonGap - desptxt->y()});
    setBtnsPosy(dialog.btnsPosy ? *dialog.btnsPosy : desptxt->bounds().bottom() + kButtonGap);
    // Needs the buttons in place: with them at 200 the frame is 270 high. It also centres the
    // dialog, so `x()` and `y()` below are the centred position that a given one overrides.
    frame({topWidth_, leftBtn->y() + kFoot});
    setPosition({dialog.posx ? *dialog.posx : x(), dialog.posy ? *dialog.posy : y()});
}

TopUI& TopUI::setTitley(double y) {
    titletxt->setY(y);
    desptxt->setY(titletxt->bounds().bottom());
    return setBtnsPosy(desptxt->bounds().bottom() + kButtonGap);
}

TopUI& TopUI::setDespPosx(std::optional<double> x) {
    // The wrap goes first, so that the width used for centring is that of the unwrapped text.
    desptxt->setWrapWidth(std::nullopt);
    desptxt->setX(x.value_or((topWidth_ - desptxt->width()) / 2));
    return *this;
}

TopUI& TopUI::setBtnsPosy(double y) {
    leftBtn->setY(y);
    if (rightBtn) rightBtn->setY(y);
    return *this;
}

void TopUI::press(const Action& handler, int command, const std::vector<DialogParameter>& param) {
    // The handler may replace this dialog with another, which this press must then leave alone.
    const Ref<TopUI> self = *this;
    TopUIControl& control = TopUIControl::getInstance();
    callIfSet(handler);
    // The command goes out even if the handler has replaced this dialog; only the closing depends
    // on `self`.
    if (command != kNoCommand) control.commanded.emit(command, param);
    if (self) control.disposeTop(self.get());
}

// One pop-up's wish for the mask, alive as long as the connection that owns it. By the time the
// destructor runs, the weak pointer in `claims_` has expired, so `placeMask` already leaves this
// claim out. `existing` covers a claim that outlives the control.
struct TopUIControl::MaskClaim : Slot {
    Ref<DisplayObject> popup;

    ~MaskClaim() {
        if (TopUIControl* control = existing()) control->placeMask();
    }
};

TopUI& TopUIControl::show(std::size_t slot, const Dialog& dialog) {
    slots_[slot] = CorePool::getInstanceFromPool<TopUI>(dialog);
    Scene::layer(LAYER_TOP).addChild(*slots_[slot]);
    return *slots_[slot];
}

// The second dialog is added to the layer after the first and so lies above it, while the mask
// goes under the first and dims neither.
TopUI& TopUIControl::init(const Dialog& top1, const std::optional<Dialog>& top2) {
    slots_[1].reset();
    TopUI& main = show(0, top1);
    dialogMask_ = addMaskBG(main);
    if (top2) show(1, *top2);
    return main;
}

TopUI& TopUIControl::initWithTop3(const Dialog& top3) {
    return show(2, top3);
}

void TopUIControl::disposeTop(const TopUI* dialog) {
    // Tested before the loop, which empties the slot and would leave nothing to compare with.
    if (dialog == getTop1()) {
        slots_[1].reset();
        dialogMask_.cancel();
    }
    for (Pooled<TopUI>& slot : slots_) {
        if (slot.get() == dialog) slot.reset();
    }
}

Connection TopUIControl::addMaskBG(DisplayObject& popup) {
    const auto claim = std::make_shared<MaskClaim>();
    claim->popup = popup;
    claims_.push_back(claim);
    // The claim must know its pop-up by now, and the pop-up must be on its layer, or it is passed
    // over.
    placeMask();
    return Connection(claim);
}

void TopUIControl::placeMask() {
    std::erase_if(claims_, [](const auto& claim) { return claim.expired(); });
    // The old mask goes first, so that it does not count among the children whose indices are
    // compared below.
    mask_.reset();

    // Pairs compare by layer first and by place within the layer second: (2, 0) lies above (1, 5).
    const auto depth = [](const DisplayObject& popup) {
        return std::pair(popup.parent()->parent()->childIndex(*popup.parent()), popup.parent()->childIndex(popup));
    };
    DisplayObject* topmost = nullptr;
    for (const auto& claim : claims_) {
        DisplayObject* popup = claim.lock()->popup.get();
        // The stage is asked first because `depth` follows two parents, which a pop-up off display
        // may lack.
        if (popup && popup->stage() && (!topmost || depth(*popup) > depth(*topmost))) topmost = popup;
    }
    if (!topmost) return;
    mask_ = CorePool::getInstanceFromPool<Scope>();
    mask_->picture(Frames::getMaskData()).sized(kSurface);
    // Taking the pop-up's own index pushes it up by one: a pop-up at 3 moves to 4, with the mask
    // at 3 directly beneath.
    topmost->parent()->addChildAt(*mask_, topmost->parent()->childIndex(*topmost));
}

// A size of 0 or less leaves the attribute out, so the text keeps the size of its field.
std::string brown(std::string_view markup, int size) {
    return fmt::format("<font color='#6a3906'{}>{}</font>", size > 0 ? fmt::format(" size='{}'", size) : "", markup);
}

TopUI& shuoTip1(std::string_view text, const std::string& title) {
    return showDialog({.title = title, .desp = brown(text) + "\n", .leftBtnText = "关闭", .topWidth = 544});
}

}  // namespace talvero
