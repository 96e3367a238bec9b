#pragma once

#include "display/text_field.h"
#include "platform/input.h"
#include "platform/timers.h"

namespace talvero {

/// An editable text in a box. A tap gives it the focus and raises the soft keyboard, which goes when the field does.
class TextInput : public TextField {
public:
    TextInput(Size box, const TextFormat& format, TextAlign align = TextAlign::Left);
    ~TextInput() override;

    /// What has been entered; an unfinished composition is not part of it.
    std::string value() const;
    void setValue(std::string_view value);
    void setMaxChars(std::size_t count) { maxChars_ = count; }
    bool focused() const { return blink_.active(); }

    void insert(std::string_view text);
    void compose(std::string_view text);
    void press(Key key);

    Rect localBounds() const override { return {{}, box_}; }

    Signal<> focusGained;
    Signal<> edited;

protected:
    void drawContent(Renderer& renderer, const DrawState& state) override;

private:
    friend class Stage;
    void setFocused(bool focused);
    void show();
    Rect caret() const;
    /// How far the text has moved up to keep the caret in the box.
    double scrolled() const;

    Size box_;
    std::u32string value_, composition_;
    std::size_t caret_ = 0;
    std::size_t maxChars_ = 1000;
    Connection blink_;
    bool caretLit_ = false;
};

}  // namespace talvero
