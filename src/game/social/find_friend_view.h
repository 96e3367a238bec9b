#pragma once

#include <set>

#include "protocol/friends.h"
#include "widgets/row_list.h"
#include "widgets/screen.h"

namespace talvero {

/// Searches for players and invites them. Results last only for the visit during which they arrive.
class FindFriendUIView : public Screen, public Singleton<FindFriendUIView> {
public:
    void setFriend(std::vector<FriendRecord> findArr);
    /// This player has been invited: their row loses its button.
    void upBtnShow(const std::string& id);

private:
    void build(Scope& ui) override;

    std::set<std::string> invited_;
    Ref<RowList> list_;
};

}  // namespace talvero
