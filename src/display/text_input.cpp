/*
 * Keeps the entered characters apart from an input method's unfinished composition and shows the
 * two joined. Each edit changes value_, composition_ or caret_ and then calls show(), which
 * rebuilds the field's text. From that layout comes the caret's place, and from the caret's place
 * the scroll, so both are right only after show(). The blink timer doubles as the focus state:
 * focused() holds while it runs.
 */
#include "display/text_input.h"

#include "display/stage.h"
#include "platform/platform.h"
#include "platform/unicode.h"

namespace talvero {

TextInput::TextInput(Size box, const TextFormat& format, TextAlign align) : TextField({}, format), box_(box) {
    setWrapWidth(box.w, align);
    setClip(Rect({}, box));
    setMouseEnabled(true);
    on(EventType::Click, [this](Event& event) {
        // Undoes what drawing adds: with the text scrolled by 30, a tap at y 10 means 10 - (2 -
        // 30) = 38 in the layout. During a composition the caret stays, because layout indices
        // then count the composed characters too.
        if (composition_.empty()) caret_ = layout().indexNear(event.local - Point{kGutter, kGutter - scrolled()});
        invalidate();
        if (Stage* root = stage()) root->setFocus(this);
    });
}

TextInput::~TextInput() {
    if (focused()) platform().device.hideKeyboard();
}

std::string TextInput::value() const {
    return toUtf8(value_);
}

void TextInput::setValue(std::string_view value) {
    value_.clear();
    for (const StyledCharacter& styled : plainText(value, {})) value_ += styled.character;
    composition_.clear();
    caret_ = value_.size();
    show();
}

void TextInput::insert(std::string_view text) {
    composition_.clear();
    for (const char32_t character : toCharacters(text)) {
        // Line feeds and other control characters are dropped, and so is whatever exceeds the
        // limit: with room for one more, "abc" adds only "a".
        if (character >= ' ' && character != 0x7F && value_.size() < maxChars_) value_.insert(caret_++, 1, character);
    }
    show();
    edited.emit();
}

void TextInput::compose(std::string_view text) {
    composition_ = toCharacters(text);
    show();
}

void TextInput::press(Key key) {
    if (!composition_.empty()) return;  // the keys belong to the input method
    const std::size_t length = value_.size();
    switch (key) {
        case Key::Backspace:
            if (caret_ > 0) value_.erase(--caret_, 1);
            break;
        // At the end of the text this erases nothing, which is valid as long as caret_ never
        // exceeds the length.
        case Key::Delete: value_.erase(caret_, 1); break;
        case Key::Left: caret_ -= caret_ > 0 ? 1 : 0; break;
        case Key::Right: caret_ = std::min(caret_ + 1, length); break;
        case Key::Home: caret_ = 0; break;
        case Key::End: caret_ = length; break;
        case Key::Enter:
        case Key::Back:
            if (Stage* root = stage()) root->setFocus(nullptr);
            break;
    }
    show();
    // Every edit above changes the length, so moving the caret stays silent.
    if (value_.size() != length) edited.emit();
}

void TextInput::setFocused(bool focused) {
    caretLit_ = focused;
    composition_.clear();
    show();
    if (!focused) {
        blink_.cancel();
        platform().device.hideKeyboard();
        return;
    }
    // Started before focusGained, so its listeners already find focused() true.
    blink_ = timers().every(500ms, [this] { change(caretLit_, !caretLit_); });
    platform().device.showKeyboard(stageBounds());
    focusGained.emit();
}

void TextInput::show() {
    // Works on a copy: "abcd" with the caret at 2 and "xy" composed shows "abxycd", while value_
    // stays "abcd".
    setText(toUtf8(std::u32string(value_).insert(caret_, composition_)));
    invalidate();
}

Rect TextInput::caret() const {
    const Rect place = layout().caretAt(caret_ + composition_.size());
    return {place.origin() + Point{kGutter, kGutter}, place.size()};
}

double TextInput::scrolled() const {
    // In a box 40 high, a caret from y 48 to 71 scrolls the text by 31. The upper limit keeps the
    // top of the caret's line in view when that line is taller than the box.
    return focused() ? std::clamp(caret().bottom() - box_.h, 0.0, caret().y - kGutter) : 0;
}

void TextInput::drawContent(Renderer& renderer, const DrawState& state) {
    DrawState moved = state;
    moved.matrix = state.matrix * Matrix{.ty = -scrolled()};
    TextField::drawContent(renderer, moved);

    const Picture ink = Picture::solid(0xFF000000 | format().colour);
    if (caretLit_) drawPicture(renderer, moved, ink, caret(), false);
    if (!composition_.empty()) {
        const Rect end = caret(), start = layout().caretAt(caret_);
        // A composition that began on an earlier line is underlined only on the caret's line, from
        // its left edge.
        const double left = start.y + kGutter == end.y ? start.x + kGutter : kGutter;
        drawPicture(renderer, moved, ink, {left, end.bottom() - 2, end.x - left, 2}, false);
    }
}

}  // namespace talvero
