/*
 * Runs a single dialog that either shows a text or takes one. show() stores the record, the mode
 * and the callback before it opens, because build() lays out the sheet from them. act() then
 * carries out the action button by mode. A reply uses both forms: it opens as text, and the first
 * tap rebuilds it with an input field.
 */
#include "game/social/mail_tip.h"

#include "game/common/routes.h"
#include "game/social/chat_view.h"
#include "game/social/mail_handler.h"

namespace talvero {
namespace {

constexpr std::size_t kLongestMessage = 60;

}  // namespace

std::string_view MailTip::labelOf(Mode mode) {
    // Indexed by the value of Mode, so both have to keep the same order: Ladder is 3 and gives
    // "天梯".
    constexpr std::string_view kLabels[] = {"留言", "回复", "发言", "天梯", "查看", "反击", ""};
    return kLabels[static_cast<std::size_t>(mode)];
}

void MailTip::show(ComposeDialogRecord record, Mode mode, Action onClosed) {
    // Comes first, so that a dialog still open ends with its own callback before onClosed_ is
    // overwritten.
    close();
    record_ = std::move(record);
    mode_ = mode;
    writing_ = mode == Mode::Message || mode == Mode::Speak;
    onClosed_ = std::move(onClosed);
    open();
}

void MailTip::build(Scope& ui) {
    layOutSheet(ui, writing_ ? "125.png" : "227.png", record_.name);
    if (writing_) {
        input_ = ui.add<InputField>(Size{400, 266}, F9, "请输入内容", TextAlign::Centre)
                     .limitedTo(kLongestMessage)
                     .at({71, 106});
    } else {
        addBody(ui, record_.content, {61, 106, 434, 266}, 420);
    }
    closeBtn_ = addCloseButton(ui, mode_ == Mode::Read ? kMiddleButton : kLeftButton);
    if (mode_ != Mode::Read) addButton(ui, labelOf(mode_), kRightButton).onTap([this] { act(); });
}

void MailTip::act() {
    switch (mode_) {
        case Mode::Message:
        case Mode::Reply:
            // The dialog stays open after sending; MailHandler closes it when the answer arrives.
            if (writing_) return MailHandler::getInstance().sendReplyMail(record_.name, input_->value());
            writing_ = true;
            return rebuild();
        case Mode::Speak: ChatView::getInstance().speak(input_->value()); return close();
        case Mode::Ladder: close(); return openLadder();
        case Mode::Unknown: closeBtn_->topCentreAt(kMiddleButton); return;
        case Mode::Read:
        case Mode::StrikeBack: return;
    }
}

void MailTip::closed() {
    // The member is emptied before the call, so a callback that opens this dialog again does not
    // lose the new callback.
    callIfSet(std::exchange(onClosed_, {}));
}

}  // namespace talvero
