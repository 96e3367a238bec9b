#pragma once

#include "protocol/friends.h"
#include "widgets/action_menu.h"

namespace talvero {

/// The menu of a friend's or an enemy's row.
class FriendTip : public ActionMenu, public Singleton<FriendTip> {
public:
    void showFriend(const FriendRecord& player);
    void showFoe(const FriendRecord& player);

private:
    void closed() override;
    void present(const FriendRecord& player, std::vector<MenuEntry> entries);
};

}  // namespace talvero
