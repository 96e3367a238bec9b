#pragma once

#include "core/sprite.h"

namespace talvero {

/// What the three kinds of button share: one picture that holds two looks side by side. A button has no size and
/// takes no taps until that has arrived.
class TwoLookButton : public GSprite {
public:
    const std::string& pictureUrl() const { return url_; }

protected:
    TwoLookButton();
    /// `arrived` gets the size of one half.
    void loadLooks(const std::string& url, std::function<void(Size)> arrived);

    GBitmap& upState = add<GBitmap>();
    GBitmap& downState = add<GBitmap>().shown(false);

private:
    std::string url_;
    Connection loading_;
};

/// The push button: its right half shows while the finger is down.
class GSimpleButton : public Fluent<GSimpleButton, TwoLookButton> {
public:
    explicit GSimpleButton(std::string_view imageName, std::string_view label = {}, const TextFormat& format = F8,
                           bool shadow = false);

    void setButtonText(std::string_view label);
    std::string getButtonText() const { return text.text(); }
    /// Changes picture and preset, for example to the grey "27s.png" and `F24`.
    void setLook(std::string_view imageName, const TextFormat& format = F8);
    /// Flips the picture left to right within its place.
    GSimpleButton& mirrored();

private:
    void setPressed(bool pressed);

    GTextField& shadow_ = add<GTextField>();

public:
    GTextField& text = add<GTextField>();
};

/// The tick box: its right half lies over the left one while it is selected. A tap flips it.
class GSelectButton : public Fluent<GSelectButton, TwoLookButton> {
public:
    explicit GSelectButton(std::string_view imageName = "48.jpg");

    bool getCurSelected() const { return downState.visible(); }
    void setCurSelected(bool selected) { downState.setVisible(selected); }
    /// Called after a tap has flipped it.
    GSelectButton& onToggle(std::function<void(bool selected)> listener) {
        return onTap([this, listener = std::move(listener)] { listener(getCurSelected()); });
    }
};

class GTabButton : public Fluent<GTabButton, TwoLookButton> {
public:
    /// `labels` are separated by commas. `onSelect` is called when the player picks another tab.
    GTabButton(const std::string& url, const TextFormat& format, std::string_view labels,
               std::function<void(int)> onSelect);

    /// Does not call back.
    void setSelect(int index);
    int selected() const { return selected_; }
    const std::vector<std::string>& labels() const { return labels_; }

private:
    void layOut(Size tab, const TextFormat& format);

    std::vector<std::string> labels_;
    int selected_ = 0;
    double tabWidth_ = 0;
};

}  // namespace talvero
