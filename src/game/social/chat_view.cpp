/*
 * Keeps the latest chat lines of two channels, shows one of them at a time and limits how often
 * the player may speak. Lines arrive through receiveInfo() whether the screen is built or not; if
 * it isn't, they also go to ScreenChatView. speak() sends a line without adding it to the history,
 * then starts a countdown that setBackTime() carries on second by second.
 */
#include "game/social/chat_view.h"

#include <fmt/format.h>

#include "game/common/top_bar.h"
#include "game/home/options_view.h"
#include "game/social/chat_handler.h"
#include "game/social/mail_tip.h"
#include "game/social/message_text.h"
#include "game/social/screen_chat_view.h"
#include "widgets/prompts.h"

namespace talvero {
namespace {

// The limit holds for each channel by itself: a 61st line pushes out that channel's oldest.
constexpr std::size_t MESSAGE_NUM = 60;
constexpr int kCoolDownSeconds = 4;
constexpr Rect kLinesArea{36, 350, 573, 500};

std::string vipMark(const ChatLineRecord& line) {
    return line.vipLevel > 0 ? fmt::format("（V{}）", line.vipLevel) : "";
}

std::string styled(const ChatLineRecord& line) {
    // Name and text come from players, so they are escaped to keep a typed tag from being read as
    // markup. The mark is built here and needs none.
    return fmt::format("<font color='#598a20'>{}<font color='#ff0000'>{}</font>：</font>{}", escapeMarkup(line.name),
                       vipMark(line), escapeMarkup(line.text));
}

}  // namespace

void ChatView::entered() {
    topBar().hideBtns();
    // Resumes a countdown from the number kept; with 0 it starts no timer.
    setBackTime(secondsLeft_);
    ChatHandler::getInstance().sendLaBaCount();
}

void ChatView::build(Scope& ui) {
    ui.panel("聊天");
    ui.innerFrame({24, 333, 590, 535});
    ui.closeButton().onTap(backWithTopBar);
    ui.tabs("18.png", F8, "全服,公会", curTabIndex, [this](int tab) {
          curTabIndex = static_cast<ChatChannel>(tab);
          showPage();
      }).at({48, 278});
    area_ = ui.add<ScrollController>(kLinesArea);
    text_ = area_->content().label("").wrapped(560);
    controls_ = ui.group().at({0, 882});
    showPage();
}

void ChatView::showPage() {
    showLines(true);
    showControls();
}

void ChatView::showLines(bool toNewest) {
    std::string markup;
    for (const ChatLineRecord& line : lines_[curTabIndex]) markup += styled(line) + "\n\n";
    text_->setMarkup(markup);
    area_->updateScroll();
    if (toNewest) area_->setContentY(-text_->height());
}

void ChatView::showControls() {
    // Replies and timer ticks can come while the screen isn't built, and then there is nothing to
    // redraw.
    if (!controls_) return;
    Scope& ui = *controls_;
    ui.clear();
    if (curTabIndex == TYPE_QUANFU) {
        ui.icon("257.png").at({48, 0});
        ui.label(fmt::format("*{}", labaCount), F42).fitted(96).at({104, 10});
    }
    if (secondsLeft_ > 0) {
        ui.button(std::to_string(secondsLeft_), "27s.png", F41).at({474, 0}).setMouseEnabled(false);
    } else {
        ui.button("发言").at({474, 0}).onTap([this] { compose(); });
    }
}

void ChatView::receiveLabaCount(int count) {
    labaCount = count;
    showControls();
}

void ChatView::receiveInfo(ChatLineRecord line) {
    // With the option off a line is dropped for good, not stored for later.
    if (!OptionsView::getInstance().selectChat) return;
    line.name = onOneLine(line.name);
    line.text = onOneLine(line.text);
    std::deque<ChatLineRecord>& lines = lines_[line.channel];
    lines.push_back(line);
    if (lines.size() > MESSAGE_NUM) lines.pop_front();

    // Text 800 high at offset -300 leaves 500, within the 501 allowed, so the view follows the new
    // line. At -200 it leaves 600 and stays put. The test is worked out before showLines() changes
    // the text.
    if (!isBuilt()) {
        ScreenChatView::getInstance().receiveInfo(line.name + vipMark(line) + "：", line.text);
    } else if (line.channel == curTabIndex) {
        // A player who has scrolled back to read is left there.
        showLines(area_->contentY() + text_->height() <= kLinesArea.h + 1);
    }
}

void ChatView::compose() const {
    if (curTabIndex == TYPE_QUANFU && labaCount <= 0) return prompt("喇叭不足，无法继续发言");
    MailTip::getInstance().show({.name = "发言", .content = "输入内容....."}, MailTip::Mode::Speak);
}

void ChatView::speak(std::string_view text) {
    // The channel is the one shown when the text is sent, not when the input was opened.
    ChatHandler::getInstance().sendChatMessage(curTabIndex, text);
    setBackTime(kCoolDownSeconds);
}

void ChatView::setBackTime(int seconds) {
    secondsLeft_ = seconds;
    // Each tick sets the next one. At 0 an empty Connection takes the timer's place, and
    // showControls() brings back the speak button.
    coolDown_ = seconds > 0 ? timers().after(1s, [this] { setBackTime(secondsLeft_ - 1); }) : Connection();
    showControls();
}

}  // namespace talvero
