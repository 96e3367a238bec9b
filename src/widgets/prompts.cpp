/*
 * Shows queued messages in two ways: as pills that float up, and as one line that scrolls. Each
 * class takes texts in order from its own queue, and its active timer marks it as busy, so a
 * message added meanwhile only waits.
 */
#include "widgets/prompts.h"

#include "core/app_config.h"
#include "core/frames.h"
#include "core/tools.h"

namespace talvero {
namespace {

std::string takeFirst(std::deque<std::string>& queue) {
    std::string text = std::move(queue.front());
    queue.pop_front();
    return text;
}

}  // namespace

PromptPill::PromptPill(std::string_view text) {
    constexpr double kNarrowest = 50, kMargins = 40;
    setMouseEnable(false, false);
    const GTextField& line = label(text, F35).fitted(AppConfig::AppW - kMargins).centredAt({});
    const Picture pill = Frames::getSystemPromptBG();
    const Size size{std::max(line.width(), kNarrowest) + kMargins, pill.height()};
    // The pill needs the measured line, so it is made second and put at index 0 to lie behind it.
    addChildAt(picture(Tools::getCurBitmapData_X(pill, size, {30, 60})).centredAt({}), 0);
    at({AppConfig::AppHALFW, AppConfig::AppH - 300});
}

SystemPrompt::SystemPrompt() {
    shown_->setMouseEnable(false, false);
}

void SystemPrompt::addOneMessage(std::string text) {
    queue_.push_back(std::move(text));
    if (pace_.active()) return;
    pace_ = timers().every(1500ms, [this] { showNext(); });
    showNext();
}

void SystemPrompt::showNext() {
    // The timer outlives the last message by one beat, so a message added within that time still
    // keeps its distance.
    if (queue_.empty()) return pace_.cancel();
    Scene::layer(LAYER_SYSTEM).addChild(*shown_);
    PromptPill& pill = shown_->add<PromptPill>(takeFirst(queue_));
    pill.every(40ms, [this, &pill, ticks = 0]() mutable {
        constexpr int kOpaqueTicks = 30, kLifeTicks = 40;
        pill.setY(pill.y() - 2);
        // Ticks 31 to 35 take the alpha from 0.8 down to 0; tick 41 removes the pill.
        if (++ticks > kOpaqueTicks) pill.setAlpha(1 - (ticks - kOpaqueTicks) * 0.2);
        if (ticks > kLifeTicks) shown_->remove(&pill);
    });
}

void SystemAnouncement::addOneMessage(std::string text) {
    queue_.push_back(std::move(text));
    if (line_ && !scrolling_.active()) startNext();
}

void SystemAnouncement::startNext() {
    scrolling_.cancel();
    // Each text starts just beyond the right edge; with none left, the line is hidden.
    line_->at({AppConfig::AppW, line_->y()}).shown(!queue_.empty());
    if (queue_.empty()) return;
    line_->setText(takeFirst(queue_));
    scrolling_ = timers().every(40ms, [this] {
        line_->setX(line_->x() - 2);
        // The next text waits until the end of this one has left on the left.
        if (line_->bounds().right() <= 0) startNext();
    });
}

}  // namespace talvero
