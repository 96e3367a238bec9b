#pragma once

#include "widgets/screen.h"

namespace talvero {

/// What the two mail dialogs share: a sheet with a title, a body, and a button in each lower corner. It closes with the
/// screen over which it was opened.
class LetterPopup : public Popup {
protected:
    static constexpr Size kSize{542, 480};
    static constexpr Point kLeftButton{110, 408}, kMiddleButton{271, 408}, kRightButton{432, 408};

    void layOutSheet(Scope& ui, std::string_view background, std::string_view title);
    /// Scrolls when the text is longer than the area.
    static void addBody(Scope& ui, std::string_view text, const Rect& area, double width);
    static GSimpleButton& addButton(Scope& ui, std::string_view label, Point place);
    GSimpleButton& addCloseButton(Scope& ui, Point place);
};

}  // namespace talvero
