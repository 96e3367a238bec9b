#pragma once

#include "display/text_input.h"

namespace talvero {

/// An editable text that starts out holding a hint. The hint is its `value` until the first tap clears it.
class InputField : public Fluent<InputField, TextInput> {
public:
    InputField(Size box, const TextFormat& format, std::string_view hint = {}, TextAlign align = TextAlign::Left)
        : Fluent(box, format, align), hint_(hint) {
        showHint();
        clearing_ = focusGained.connect([this] {
            if (showsHint()) setValue("");
        });
    }

    void showHint() { setValue(hint_); }
    bool showsHint() const { return !hint_.empty() && value() == hint_; }
    InputField& limitedTo(std::size_t characters) {
        setMaxChars(characters);
        return *this;
    }

private:
    std::string hint_;
    Connection clearing_;
};

}  // namespace talvero
