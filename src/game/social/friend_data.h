#pragma once

#include "protocol/friends.h"
#include "widgets/scope.h"

namespace talvero {

/// A player's row on any of the three friend screens.
class FriendData : public Scope {
public:
    static constexpr double kPitch = 69;

    /// `onRowTap` is for a tap beside the button.
    explicit FriendData(const FriendRecord& player, Action onRowTap = {});

    GSimpleButton& addButton(std::string_view label, std::string_view imageName = "39.png");
};

}  // namespace talvero
