/*
 * Builds the buttons whose picture holds two looks side by side, the left half for up and the
 * right half for down. `TwoLookButton` loads and splits the picture, and the derived buttons pass
 * `loadLooks` a callback for the layout that needs its size. Labels are therefore set at once but
 * fitted only when the picture arrives.
 */
#include "widgets/buttons.h"

#include "core/util.h"
#include "platform/numbers.h"

namespace talvero {

TwoLookButton::TwoLookButton() {
    setMouseEnable(true, false);
    setSize({});
}

void TwoLookButton::loadLooks(const std::string& url, std::function<void(Size)> arrived) {
    url_ = url;
    loading_ = LoadManager::getInstance().addLoadFile(url, [this, arrived = std::move(arrived)](const LoadFile& file) {
        upState.setPicture(file.picture.leftHalf());
        downState.setPicture(file.picture.rightHalf());
        setSize(upState.picture().size());
        // The callback gets the size of one half, so a picture 200 wide reports 100. It runs
        // before the tip number is checked because it may resize the button, as the tab bar does.
        callIfSet(arrived, upState.picture().size());
        checkTipNumberIndex();
    });
}

GSimpleButton::GSimpleButton(std::string_view imageName, std::string_view label, const TextFormat& format,
                             bool shadow) {
    text.setVisible(false);
    shadow_.setAlpha(shadow ? 1 : 0);
    shadow_.setTint(ct0);
    setButtonText(label);
    setLook(imageName, format);
    on(EventType::Press, [this](Event&) { setPressed(true); });
    on(EventType::Release, [this](Event&) { setPressed(false); });
    // Leaving the button also restores the up look, since the release may then happen elsewhere.
    on(EventType::Out, [this](Event&) { setPressed(false); });
}

void GSimpleButton::setButtonText(std::string_view label) {
    text.setText(label);
    shadow_.setText(label);
}

void GSimpleButton::setLook(std::string_view imageName, const TextFormat& format) {
    text.setFormat(format);
    shadow_.setFormat(format);
    loadLooks(iconUrl(imageName), [this](Size size) {
        constexpr double kRim = 4;
        // The rim is kept free on both sides, so a look 100 wide leaves 92 for the label, which
        // stays hidden until now.
        text.fitted(size.w - 2 * kRim).centredAt(size.centre()).shown(true);
        shadow_.fitted(size.w - 2 * kRim).centredAt(size.centre() + Point{2, 2});
    });
}

GSimpleButton& GSimpleButton::mirrored() {
    for (GBitmap* look : {&upState, &downState}) look->topRightAt({}).setScale(-1, 1);
    return *this;
}

void GSimpleButton::setPressed(bool pressed) {
    upState.setVisible(!pressed);
    downState.setVisible(pressed);
}

GSelectButton::GSelectButton(std::string_view imageName) {
    loadLooks(iconUrl(imageName), nullptr);
    onTap([this] { setCurSelected(!getCurSelected()); });
}

GTabButton::GTabButton(const std::string& url, const TextFormat& format, std::string_view labels,
                       std::function<void(int)> onSelect) {
    for (const std::string_view label : split(labels, ",")) labels_.emplace_back(label);
    loadLooks(url, [this, format](Size tab) { layOut(tab, format); });
    on(EventType::Click, [this, onSelect = std::move(onSelect)](Event& event) {
        const int index = static_cast<int>(ratio(event.local.x, tabWidth_));
        // With tabs 80 wide, a click at 170 gives index 2. Clicks on the current tab or outside
        // the labels do not reach `onSelect`.
        if (tabWidth_ <= 0 || index == selected_ || index < 0 || index >= std::ssize(labels_)) return;
        setSelect(index);
        callIfSet(onSelect, index);
    });
}

void GTabButton::layOut(Size tab, const TextFormat& format) {
    tabWidth_ = tab.w;
    setSize({tab.w * static_cast<double>(labels_.size()), tab.h});
    // The first tab is `upState` itself, so copies start at 1. The down look is added after them
    // to cover the selected tab, and the labels come last to stay above it.
    for (int i = 1; i < std::ssize(labels_); ++i) add<GBitmap>(upState.picture()).at({i * tab.w, 0});
    addChild(downState.shown(true));
    for (int i = 0; i < std::ssize(labels_); ++i) {
        add<GTextField>(labels_[i], format).fitted(tab.w - 14).centredAt({i * tab.w + (tab.w - 6) / 2, tab.h / 2});
    }
    // Places the highlight again, because a selection made before the picture arrived had no tab
    // width to work with.
    setSelect(selected_);
}

// Moves the highlight without calling `onSelect`, so selecting from code does not notify the
// owner.
void GTabButton::setSelect(int index) {
    selected_ = index;
    downState.setX(index * tabWidth_);
}

}  // namespace talvero
