/*
 * Animates a card from its back to its front. turn() and reveal() only set the prize and the first
 * pose; step() then moves on each frame until the card lies face-up.
 */
#include "game/activities/login_card.h"

#include "core/frames.h"

namespace talvero {
namespace {

constexpr Point kPrizePlace{11, 9};
constexpr double kTurnStep = 0.1;

}  // namespace

LoginCard::LoginCard() {
    eachFrame([this] { step(); });
}

void LoginCard::lay(const ItemIconRecord& prize) {
    setPrize(prize);
    pose(State::FaceUp, 1);
}

void LoginCard::turn(const ItemIconRecord& prize) {
    setPrize(prize);
    pose(State::Narrowing, 1);
}

void LoginCard::reveal(const ItemIconRecord& prize) {
    turn(prize);
    // The mask comes after turn(), which clears the front, and so lies over the prize.
    front_.picture(Frames::getMaskData()).covering({kPrizePlace, ItemIcon::kSize});
}

void LoginCard::setPrize(const ItemIconRecord& prize) {
    front_.clear();
    front_.icon("237.png");
    front_.item(prize).at(kPrizePlace);
}

void LoginCard::pose(State state, double width) {
    state_ = state;
    scaleRate = width;
    back_.setVisible(state == State::Narrowing);
    front_.setVisible(state != State::Narrowing);
    setScale(width, 1);
}

void LoginCard::step() {
    if (state_ == State::Narrowing) {
        const double width = scaleRate - kTurnStep;
        // The sides swap at width 0, where neither can be seen. Each half takes about ten frames,
        // and the limits catch rounding errors.
        pose(width > 0 ? State::Narrowing : State::Widening, std::max(width, 0.0));
    } else if (state_ == State::Widening) {
        const double width = scaleRate + kTurnStep;
        pose(width < 1 ? State::Widening : State::FaceUp, std::min(width, 1.0));
    }
}

}  // namespace talvero
