/*
 * Searches for players and sends them invitations. The search's reply comes to setFriend(), which
 * fills the rows, and an invitation's reply comes to upBtnShow(), which takes the button off that
 * player's row. Both do nothing when the list isn't on screen, since a reply may come after the
 * player has left.
 */
#include "game/social/find_friend_view.h"

#include "game/common/top_bar.h"
#include "game/social/friend_data.h"
#include "game/social/friend_handler.h"
#include "widgets/input_field.h"

namespace talvero {
namespace {

constexpr std::size_t kLongestSearch = 18;

}  // namespace

void FindFriendUIView::build(Scope& ui) {
    ui.panel("添加好友");
    ui.innerFrame({24, 280, 590, 660});
    ui.closeButton().onTap(closeFeature);
    ui.backButton().onTap([] {
        // Asks for the friend lists anew, as the friend screen's data may have changed meanwhile.
        FriendHandler::getInstance().SendOpenFriend();
        navigator().back();
    });

    ui.icon("153.png").at({38, 296});
    InputField& search = ui.add<InputField>(Size{400, 34}, F9, "输入姓名或者等级搜索", TextAlign::Centre)
                             .limitedTo(kLongestSearch)
                             .at({88, 306});
    ui.button("搜索", "39.png").at({505, 298}).onTap([&search] {
        FriendHandler::getInstance().SendFind(search.value());
    });
    list_ = ui.rows({33, 360, 573, 565}, FriendData::kPitch);
}

void FindFriendUIView::setFriend(std::vector<FriendRecord> findArr) {
    if (!list_) return;
    // New results start with no marks, so someone invited earlier gets a button again.
    invited_.clear();
    list_->toTop().show(std::move(findArr), [this](Scope& ui, const FriendRecord& player) {
        FriendData& row = ui.add<FriendData>(player);
        if (invited_.contains(player.ID)) return;
        row.addButton("邀请").onTap([id = player.ID] { FriendHandler::getInstance().SendInvite(id); });
    });
}

void FindFriendUIView::upBtnShow(const std::string& id) {
    if (!list_) return;
    // Recorded before the refresh, which makes the rows again and looks up each player here.
    invited_.insert(id);
    list_->refresh();
}

}  // namespace talvero
