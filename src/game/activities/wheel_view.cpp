/*
 * Shows a ring of prizes and plays the server's draw on it. show() stores the wheel and build()
 * lays it out; a turn button sends a request through WheelHandler, whose reply comes back to
 * updataNum() and runMov(). From then on a timer calls stepSpin(), which moves the selection one
 * slot at a time and hands each prize to collect() when the selection reaches its slot. The
 * outcome is known before the first step, so the motion decides nothing.
 */
#include "game/activities/wheel_view.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/util.h"
#include "game/activities/wheel_handler.h"
#include "game/activities/wheel_prize_tip.h"
#include "game/common/top_bar.h"
#include "widgets/count_badge.h"
#include "widgets/prompts.h"

namespace talvero {
namespace {

/// Clockwise from the top left.
constexpr Point kSlots[] = {{48, 319},  {198, 319}, {347, 319}, {492, 319}, {492, 482}, {492, 647},
                            {492, 809}, {345, 809}, {198, 809}, {47, 809},  {47, 647},  {47, 482}};
constexpr Point kIconOffset{-4, -11}, kSelectionOffset{-16, -22}, kLandingPlace{250, 500};
/// One on each slot, and one that returns to the first.
constexpr std::size_t kTicksPerLap = std::size(kSlots) + 1;
// A lap of 13 ticks takes 1.3 seconds, so ten prizes run for 13 seconds.
constexpr Millis kTick = 100ms;
constexpr std::size_t kLogLines = 15;
/// The one prize that comes five at a time.
constexpr int kFivefoldCode = 11030049;

ItemIcon& placePrize(Scope& ui, const WheelPrizeRecord& prize, std::size_t slot) {
    return ui.item(prize.ImageID, prize.Quality, prize.code).at(kSlots[slot] + kIconOffset);
}

}  // namespace

void LotteryUIView::show(WheelRecord wheel) {
    data = std::move(wheel);
    // Prizes past the twelfth are dropped, because each index into the awards is also used as an
    // index into kSlots.
    data.award.resize(std::min(data.award.size(), std::size(kSlots)));
    navigator().setCurrentView(*this, navigator().getCurrentView());
}

void LotteryUIView::updataNum(int tickets) {
    data.num = tickets;
    // The count is already stored, and build() calls this method again to draw it.
    if (!ticketLine_) return;
    Scope& line = *ticketLine_;
    line.clear();
    line.setX(tickets > 0 ? 264 : 174);
    double x = 0;
    // Sets each piece 5 units after the right edge of the one before, so the line adapts to the
    // width of its numbers.
    const auto append = [&x](auto& piece) { x = piece.anchoredAt({0, 0.5}, {x, 0}).bounds().right() + 5; };
    append(line.icon("148.png").sized({30, 28}));
    append(line.label(fmt::format("1/{}", tickets)));
    if (tickets > 0) return;
    append(line.label(fmt::format("    使用{}", data.vcoin)));
    append(line.icon("232.png").sized({26, 26}));
    append(line.label("转动"));
}

void LotteryUIView::runMov(std::vector<DrawnPrizeRecord> prizes) {
    if (!isBuilt() || prizes.empty()) return;
    awardInfo = std::move(prizes);
    tick_ = 0;
    // Taps stay off until endSpin(), which keeps a second request from replacing awardInfo in the
    // middle of a run.
    container().setMouseEnable(false, false);
    spin_ = timers().every(kTick, [this] { stepSpin(); });
}

void LotteryUIView::build(Scope& ui) {
    topBar().hideBtns();
    ui.panel("幸运转盘");
    ui.closeButton().onTap(closeFeature);
    ui.innerFrame({25, 281, 590, 650});
    ui.icon("139.png").at({25, 281});
    buildSlots(ui);
    selection_ = ui.icon("140.png").at(kSlots[0] + kSelectionOffset);
    // The marker lies over a prize and must not take the taps meant for it.
    selection_->setMouseEnabled(false);
    log_ = ui.add<ScrollController>(Rect{180, 460, 261, 181});
    writeLog();
    ticketLine_ = ui.group().at({0, 658});
    updataNum(data.num);
    buildButtons(ui);
}

void LotteryUIView::left() {
    // The timer moves widgets of this screen, so it must not outlive the visit. Prizes not yet
    // reached do not enter the log.
    spin_.cancel();
    LotteryTip::getInstance().close();
}

void LotteryUIView::buildSlots(Scope& ui) const {
    for (std::size_t slot = 0; const WheelPrizeRecord& prize : data.award) {
        // The handler holds its own copy of the prize, since show() can replace the data behind
        // the reference.
        ItemIcon& tile = placePrize(ui, prize, slot++).onTap([prize] { LotteryTip::getInstance().show(prize); });
        if (prize.code == kFivefoldCode) tile.add<CountBadge>("x5").at({24, 14});
    }
}

void LotteryUIView::buildButtons(Scope& ui) const {
    const auto place = [](Scope& parent, std::string_view label, Point middle) -> GSimpleButton& {
        return parent.button(label, "32.png", F9).scaled(0.74).centredAt(middle);
    };
    place(ui, "转动1次", {250, 693}).onTap([this] { requestTurns(SpinMode::Once, 1); });
    Scope& more = ui.group().shown(false);
    place(more, "转动10次", {390, 732}).onTap([this] { requestTurns(SpinMode::Ten, 10); });
    place(more, "转动50次", {390, 771}).onTap([this] { requestTurns(SpinMode::Fifty, 50); });
    place(ui, "连续转动", {390, 693}).onTap([&more] { more.setVisible(!more.visible()); });
}

/// Without any ticket the turns are paid in gold.
void LotteryUIView::requestTurns(SpinMode mode, int turns) const {
    // With 5 tickets ten turns are refused here; with none the request goes out. A single turn
    // always passes.
    if (data.num > 0 && data.num < turns) return prompt(fmt::format("奖券不足{}张", turns));
    WheelHandler::getInstance().sendChoose(mode);
}

void LotteryUIView::stepSpin() {
    // Tick 15 belongs to the second prize, at slot 2 of its lap. Slot 12 of a lap wraps to the
    // first slot below.
    const DrawnPrizeRecord& prize = awardInfo[tick_ / kTicksPerLap];
    const std::size_t slot = tick_++ % kTicksPerLap;
    selection_->setPosition(kSlots[slot % std::size(kSlots)] + kSelectionOffset);

    // Where a code stands in several slots, the first gives the prize.
    const auto holder = std::ranges::find(data.award, prize.code, &WheelPrizeRecord::code);
    // The index found is at most 11, so the extra step at slot 12 never collects and a prize is
    // taken once per lap. A code that is not on the wheel still gets its lap but is not logged.
    if (holder != data.award.end() && std::cmp_equal(holder - data.award.begin(), slot)) collect(prize, slot);
    // The tick has already been advanced, so two prizes end the spin on the 26th step.
    if (tick_ == awardInfo.size() * kTicksPerLap) endSpin();
}

void LotteryUIView::endSpin() {
    spin_.cancel();
    container().setMouseEnable(true, true);
}

void LotteryUIView::collect(const DrawnPrizeRecord& prize, std::size_t slot) {
    // The name is stored at once, but the log is redrawn only when the flying copy lands.
    AllName.push_front(prize.name);
    if (AllName.size() > kLogLines) AllName.pop_back();

    // A second icon makes the flight, so the prize on the wheel stays in place. It moves, then
    // fades, and is removed only after that.
    ItemIcon& copy = placePrize(container(), data.award[slot], slot);
    copy.setMouseEnable(false, false);
    copy.hold(Util::iconMove(copy, kLandingPlace, [this, &copy] {
        writeLog();
        copy.hold(Util::iconAlpha(copy, 0.1, [this, &copy] { container().remove(&copy); }));
    }));
}

void LotteryUIView::writeLog() {
    Scope& lines = log_->content();
    lines.clear();
    double y = 0;
    for (const std::string& name : AllName) y += lines.label("获得" + name).wrapped(220).at({0, y}).textSize().h + 5;
    log_->updateScroll();
}

}  // namespace talvero
