#pragma once

#include "protocol/item_icon_record.h"
#include "widgets/scope.h"

namespace talvero {

/// A card of the login reward. It turns over by narrowing its back and then widening its front.
class LoginCard : public Fluent<LoginCard, Scope> {
public:
    LoginCard();

    bool faceDown() const { return state_ == State::FaceDown; }
    bool turning() const { return state_ == State::Narrowing || state_ == State::Widening; }

    /// Face-up at once.
    void lay(const ItemIconRecord& prize);
    void turn(const ItemIconRecord& prize);
    /// Turns over darkened: what the player did not win.
    void reveal(const ItemIconRecord& prize);

private:
    enum class State { FaceDown, Narrowing, Widening, FaceUp };

    void setPrize(const ItemIconRecord& prize);
    void pose(State state, double width);
    void step();

    State state_ = State::FaceDown;
    /// Of the side that shows, from 0 to 1.
    double scaleRate = 1;
    GBitmap& back_ = icon("238.png");
    Scope& front_ = group().shown(false);
};

}  // namespace talvero
