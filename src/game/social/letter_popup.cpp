/*
 * Lays out the shared parts of a letter dialog, with all places inside it measured from the corner
 * of the centred sheet.
 */
#include "game/social/letter_popup.h"

#include "core/app_config.h"
#include "game/social/message_text.h"
#include "widgets/scroll_controller.h"

namespace talvero {

void LetterPopup::layOutSheet(Scope& ui, std::string_view background, std::string_view title) {
    ui.hold(navigator().viewDisposed.connect([this] { close(); }));
    ui.at({(kSurface.w - kSize.w) / 2, (kSurface.h - kSize.h) / 2});
    ui.icon(background);
    // The middle of the sheet is 542 / 2 = 271, the same x as kMiddleButton.
    ui.label(onOneLine(title), F7).fitted(340).centredAt({kSize.w / 2, 50});
}

void LetterPopup::addBody(Scope& ui, std::string_view text, const Rect& area, double width) {
    ScrollController& body = ui.add<ScrollController>(area);
    body.content().label(text).wrapped(width);
    // Comes after the label is added and wrapped, so that the scroll range takes in the whole
    // text.
    body.updateScroll();
}

GSimpleButton& LetterPopup::addButton(Scope& ui, std::string_view label, Point place) {
    return ui.button(label, "39.png").topCentreAt(place);
}

GSimpleButton& LetterPopup::addCloseButton(Scope& ui, Point place) {
    return addButton(ui, "关闭", place).onTap([this] { close(); });
}

}  // namespace talvero
