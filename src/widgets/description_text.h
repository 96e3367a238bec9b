#pragma once

#include "core/sprite.h"

namespace talvero {

/// The description of an item or a skill. In its text "#" and "^" are small pictures and "$" is a line break.
class ShuoMingTip : public Fluent<ShuoMingTip, GSprite> {
public:
    explicit ShuoMingTip(std::string_view text = {}, double maxWidth = 500) { init(text, maxWidth); }

    /// Replaces the text. The glyph that crosses `maxWidth` stays on its line.
    void init(std::string_view text, double maxWidth = 500);
};

}  // namespace talvero
