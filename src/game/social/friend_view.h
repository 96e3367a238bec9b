#pragma once

#include <set>

#include "protocol/friends.h"
#include "widgets/row_list.h"
#include "widgets/screen.h"

namespace talvero {

/// Friends and enemies.
class FriendUIView : public Screen, public Singleton<FriendUIView> {
public:
    /// This friend has been removed.
    void updataFriend(const std::string& id);
    /// This friend's energy has been accepted.
    void updateBtn(const std::string& id);
    /// The friends and the counters have been replaced.
    void updateUI();

    FriendListRecord data;

private:
    enum Tab { MAIN_TYPE_FRIEND, MAIN_TYPE_FOE };

    void entered() override;
    void build(Scope& ui) override;
    void left() override;
    void showTab(int tab);
    void buildFriendRow(Scope& ui, const FriendRecord& player) const;
    void showFriendRows();
    /// Starts the rows afresh: whatever was opened from one of them closes.
    void redrawFriends();
    bool showsFriends() const { return isBuilt() && curTabIndex == MAIN_TYPE_FRIEND; }
    std::string titleText() const;
    std::string counterText() const;

    int curTabIndex = MAIN_TYPE_FRIEND;
    /// Their buttons keep another look until the rows start afresh.
    std::set<std::string> justAccepted_;
    Ref<GTextField> title_, counter_;
    /// What only the friends tab has.
    Ref<Scope> energy_;
    Ref<RowList> list_;
};

}  // namespace talvero
