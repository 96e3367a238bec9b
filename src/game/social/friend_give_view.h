#pragma once

#include "protocol/friends.h"
#include "widgets/row_list.h"
#include "widgets/screen.h"

namespace talvero {

/// Gives energy to the friends that the player ticks, up to the day's cap.
class FriendGiveUIView : public Screen, public Singleton<FriendGiveUIView> {
public:
    /// Takes a copy, so that a push cannot shift the rows under the player's ticks.
    void setFriends(const FriendUpdateRecord& friends) { friends_ = friends; }

private:
    void build(Scope& ui) override;
    void left() override { ticks_.clear(); }
    /// The gifts already made and those ticked.
    std::int64_t giftCount() const;
    std::string titleText() const;
    bool mayTick() const;
    void give() const;

    FriendUpdateRecord friends_;
    Ticks<std::string> ticks_;
};

}  // namespace talvero
