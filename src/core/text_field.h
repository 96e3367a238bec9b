#pragma once

#include "core/format_config.h"
#include "display/text_field.h"

namespace talvero {

class GTextField : public Fluent<GTextField, TextField> {
public:
    using Fluent::Fluent;

    GTextField& wrapped(double width, TextAlign align = TextAlign::Left) {
        setWrapWidth(width, align);
        return *this;
    }
    /// For names of unknown length: the type shrinks until the line fits.
    GTextField& fitted(double width) {
        setMaxWidth(width);
        return *this;
    }
    GTextField& outlined(const Glow& glow = S0) {
        setGlow(glow);
        return *this;
    }
};

}  // namespace talvero
