/*
 * Drives a board of nine cards from the server's replies and the player's taps. A tap goes through
 * choose() to the server, the reply comes back through setIconInfo() to turn the card, and
 * update() frees the choice once no card is turning. When no choices are left, update() asks for
 * the remaining prizes, which setIconInfoRest() spreads over the cards still face down. The raw
 * pointers in cards_ lead into board_, so a new deal empties both.
 */
#include "game/activities/login_reward_view.h"

#include <algorithm>

#include "game/activities/exercise_handler.h"
#include "game/activities/home_greeting.h"
#include "game/activities/login_card.h"
#include "game/common/top_bar.h"
#include "net/wait_overlay.h"

namespace talvero {
namespace {

constexpr int kColumns = 3, kCards = 9;
constexpr const char* kDays[] = {"一天", "两天", "三天"};
/// One second.
constexpr int kPatienceFrames = 40;

// Cards and day markers share these middles, 126, 320 and 514, which keeps each marker in line
// with a column.
int columnMiddle(int column) {
    return 126 + 194 * column;
}

}  // namespace

void LoginRewardView::initIconInfo(const LoginBoardRecord& board) {
    if (!isBuilt()) return;
    showDay(board.day);
    setRestCount(board.restCount);
    board_->clear();
    cards_.clear();
    for (int i = 0; i < kCards; ++i) {
        // Index 5 falls in column 2 of row 1, so its middle is {514, 545}; its position for the
        // server is 6.
        LoginCard& card = board_->add<LoginCard>().centredAt({columnMiddle(i % kColumns), 377 + 168 * (i / kColumns)});
        cards_.push_back(&card.onTap([this, i] { choose(i + 1); }));
    }
    for (const TurnedCardRecord& turned : board.faceUp) {
        if (LoginCard* card = cardAt(turned.position)) card->lay(turned.prize);
    }
}

void LoginRewardView::setIconInfo(const LoginChoiceRecord& choice) {
    if (!isBuilt()) return;
    setRestCount(choice.restCount);
    if (LoginCard* card = cardAt(choice.card.position)) card->turn(choice.card.prize);
    // Set even when the position names no card: update() then finds nothing turning and frees the
    // choice.
    isFanZhuan = Choice::Turning;
}

void LoginRewardView::setIconInfoRest(const std::vector<ItemIconRecord>& rest) {
    if (!isBuilt() || rest.empty()) return;
    auto prize = rest.begin();
    for (LoginCard* card : cards_) {
        if (card->faceDown() && prize != rest.end()) card->reveal(*prize++);
    }
    isFanZhuanAll = Reveal::Done;
}

void LoginRewardView::entered() {
    isOpen = true;
    mayLeave_ = isFanZhuanAll == Reveal::Done;
    boardAsked_ = false;
}

void LoginRewardView::build(Scope& ui) {
    topBar().hideBtns();
    ui.panel("");
    ui.icon("236.png").centredAt({320, 238});
    closeBtn_ = ui.closeButton().shown(mayLeave_).onTap([] {
        if (!HomeGreeting::offerActivities() && !navigator().back()) closeFeature();
    });
    ui.innerFrame({25, 280, 590, 530});
    board_ = ui.group();
    days_ = ui.group();
    showDay(0);
}

void LoginRewardView::left() {
    restCount = 0;
    isFanZhuan = Choice::Free;
    framesUnanswered_ = 0;
    cards_.clear();
}

void LoginRewardView::update() {
    // All that follows waits for the cards to come to rest, so the last chosen card finishes
    // turning before the rest is asked for.
    if (std::ranges::any_of(cards_, &LoginCard::turning)) return;
    if (isFanZhuan == Choice::Turning) isFanZhuan = Choice::Free;
    askForRest();
    askForBoard();  // second, so that its reply has the last word
    // The rest can be answered before the board is dealt, so the reveal counts only once there are
    // cards.
    if (isFanZhuanAll == Reveal::Done && !cards_.empty()) mayLeave_ = true;
    closeBtn_->setVisible(mayLeave_ || abandoned());
}

void LoginRewardView::showDay(int day) {
    days_->clear();
    for (int i = 0; i < std::ssize(kDays); ++i) {
        const Point ball{columnMiddle(i), 852};
        days_->icon("240.png").centredAt(ball);
        // Day 0 lights no marker, and any day past the third lights the third.
        if (i + 1 == std::min<int>(day, std::size(kDays))) days_->icon("239.png").centredAt(ball);
        days_->label(kDays[i]).centredAt({ball.x, 906});
    }
}

// A positive count rearms the final reveal for when these choices run out; zero leaves its state
// alone, so a reveal already asked for is not requested twice.
void LoginRewardView::setRestCount(int count) {
    restCount = count;
    if (restCount > 0) isFanZhuanAll = Reveal::NotAsked;
}

LoginCard* LoginRewardView::cardAt(int position) const {
    return position >= 1 && position <= std::ssize(cards_) ? cards_[static_cast<std::size_t>(position - 1)] : nullptr;
}

// Positions come from the cards' own tap handlers, so cardAt() finds a card here. Sent blocks
// further taps until the reply arrives.
void LoginRewardView::choose(int position) {
    if (restCount <= 0 || isFanZhuan != Choice::Free || !cardAt(position)->faceDown()) return;
    isFanZhuan = Choice::Sent;
    ExerciseHandler::getInstance().SendLoginRewardIndex(position);
}

void LoginRewardView::askForRest() {
    if (restCount > 0 || isFanZhuanAll != Reveal::NotAsked) return;
    isFanZhuanAll = Reveal::Asked;
    ExerciseHandler::getInstance().SendLoginRewardRest();
}

/// Left to the first frame: the reply that opens this screen ends by taking the wait overlay down.
void LoginRewardView::askForBoard() {
    if (boardAsked_) return;
    boardAsked_ = true;
    ExerciseHandler::getInstance().SendOpenLoginReward();
}

/// Whether the player has nothing to tap and the wait for the server is over: a request was refused, lost, or answered
/// with nothing. Counts frames.
bool LoginRewardView::abandoned() {
    const bool canChoose =
        restCount > 0 && isFanZhuan == Choice::Free && std::ranges::any_of(cards_, &LoginCard::faceDown);
    const bool stuck = !canChoose && !SendNetLoadingUI::getInstance().isWaiting();
    // The count must be unbroken: one frame that is not stuck returns it to 0. The cap holds it at
    // 40, so the equality below stays true while the wait lasts.
    framesUnanswered_ = stuck ? std::min(framesUnanswered_ + 1, kPatienceFrames) : 0;
    return framesUnanswered_ == kPatienceFrames;
}

}  // namespace talvero
