/*
 * Passes queued chat lines through one strip. receiveInfo() queues a line and starts the cycle if
 * it is at rest: showNext() shows the front line for 3 seconds, pause() hides the strip for 5, and
 * showNext() takes the next. The cycle stops when the queue is empty or chat is off.
 */
#include "game/social/screen_chat_view.h"

#include "game/home/options_view.h"
#include "game/social/message_text.h"

namespace talvero {
namespace {

constexpr std::size_t MESSAGE_NUM = 60;
constexpr double kTextWidth = 437;
constexpr Millis kShown = 3s, kGap = 5s;

bool chatIsOn() {
    return OptionsView::getInstance().selectChat;
}

}  // namespace

void ScreenChatView::receiveInfo(std::string_view sender, std::string_view text) {
    queue_.push_back(abridged(sender, text, F43, kTextWidth, 1));
    // With 60 lines waiting, a new one pushes out the oldest.
    if (queue_.size() > MESSAGE_NUM) queue_.pop_front();
    // The timer also runs through the gap, so a line that arrives then waits its turn.
    if (!timer_.active()) showNext();
}

void ScreenChatView::updateOption() {
    if (!chatIsOn()) {
        timer_.cancel();
        hide();
    } else if (!timer_.active()) {
        showNext();
    }
}

void ScreenChatView::showNext() {
    if (!chatIsOn() || queue_.empty()) return;
    if (!strip_) {
        strip_ = CorePool::getInstanceFromPool<Scope>();
        strip_->at({46, 800}).setMouseEnable(false, false);
        strip_->icon("258.png");
        line_ = strip_->label("", F43).fitted(kTextWidth).at({55, 3});
    }
    line_->setText(queue_.front());
    queue_.pop_front();
    // Back on top, over whatever has opened since the last line.
    Scene::layer(LAYER_TOP).addChild(*strip_);
    strip_->setVisible(true);
    timer_ = timers().after(kShown, [this] { pause(); });
}

void ScreenChatView::pause() {
    hide();
    if (chatIsOn()) timer_ = timers().after(kGap, [this] { showNext(); });
}

void ScreenChatView::hide() {
    if (strip_) strip_->setVisible(false);
}

}  // namespace talvero
