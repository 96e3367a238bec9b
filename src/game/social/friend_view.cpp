/*
 * Shows the friends and foes of the public data record as two tabs of rows, and sends what the
 * player taps to FriendHandler. build() makes the fixed widgets and showTab() makes the list that
 * fits the tab. updataFriend() and updateBtn() edit the record and then redraw, while updateUI()
 * redraws from a record that was replaced before the call.
 */
#include "game/social/friend_view.h"

#include <fmt/format.h>

#include "game/common/top_bar.h"
#include "game/social/find_friend_view.h"
#include "game/social/friend_data.h"
#include "game/social/friend_give_view.h"
#include "game/social/friend_handler.h"
#include "game/social/friend_tip.h"
#include "game/social/mail_tip.h"

namespace talvero {
namespace {

// Both areas end at the same height, 397 + 475 = 342 + 530 = 872. The friends start 55 lower,
// which leaves room for the energy counter above them.
constexpr Rect kFriendsArea{33, 397, 573, 475}, kFoesArea{33, 342, 573, 530};

void buildFoeRow(Scope& ui, const FriendRecord& player) {
    FriendData& row = ui.add<FriendData>(player, [player] { FriendTip::getInstance().showFoe(player); });
    if (player.foeEnmityType == 0) {
        row.addButton("天梯").onTap([id = player.ID] { FriendHandler::getInstance().SendDelFoe(id); });
    } else {
        row.addButton("夺回");  // the server has no request for it
    }
}

}  // namespace

void FriendUIView::entered() {
    topBar().hideBtns();
}

void FriendUIView::build(Scope& ui) {
    title_ = ui.panel(titleText());
    ui.closeButton().onTap(closeFeature);
    ui.innerFrame({24, 333, 590, 548});
    ui.tabs("18.png", F15, "好友,仇敌", MAIN_TYPE_FRIEND, [this](int tab) { showTab(tab); }).at({48, 278});
    ui.button("添加", "39.png").at({140, 890}).onTap([this] {
        navigator().setCurrentView(FindFriendUIView::getInstance(), this);
    });

    energy_ = ui.group();
    energy_->icon("133.jpg").at({33, 344});
    counter_ = energy_->label(counterText() + "次").at({86, 352});
    energy_->button("赠送活力", "32.png").at({376, 888}).onTap([this] {
        FriendGiveUIView::getInstance().setFriends(data);
        navigator().setCurrentView(FriendGiveUIView::getInstance(), this);
    });
    // Runs last because showTab() switches the visibility of energy_, which has to exist by then.
    showTab(MAIN_TYPE_FRIEND);
}

void FriendUIView::left() {
    FriendTip::getInstance().close();
}

void FriendUIView::showTab(int tab) {
    // Set before anything else, since showsFriends() reads it in the lines below.
    curTabIndex = tab;
    energy_->setVisible(showsFriends());
    // The two tabs need areas of different height, so the list is replaced and not just refilled.
    container().remove(list_.get());
    list_ = container().rows(showsFriends() ? kFriendsArea : kFoesArea, FriendData::kPitch);
    if (showsFriends()) return redrawFriends();
    list_->show(data.foeArr, buildFoeRow);
}

void FriendUIView::buildFriendRow(Scope& ui, const FriendRecord& player) const {
    FriendData& row = ui.add<FriendData>(player, [player] { FriendTip::getInstance().showFriend(player); });
    if (player.hasSentEnergy()) {
        row.addButton("接受活力", "32.png").onTap([id = player.ID] { FriendHandler::getInstance().SendGet(id); });
    } else {
        // updateBtn() puts the ID into justAccepted_, and the button then uses 27.png until
        // redrawFriends() empties the set.
        row.addButton("留言", justAccepted_.contains(player.ID) ? "27.png" : "39.png").onTap([name = player.name] {
            MailTip::getInstance().showMessageTo(name);
        });
    }
}

void FriendUIView::showFriendRows() {
    list_->show(data.friendArr, std::bind_front(&FriendUIView::buildFriendRow, this));
}

void FriendUIView::redrawFriends() {
    FriendTip::getInstance().close();
    MailTip::getInstance().close();
    // Has to happen before the rows are built, because buildFriendRow() picks its image from this
    // set.
    justAccepted_.clear();
    showFriendRows();
}

// An unknown ID changes nothing. The record is edited even while the screen is not built; when it
// is, the title gets the new count on either tab, but the rows are redrawn just for the friends
// tab.
void FriendUIView::updataFriend(const std::string& id) {
    const auto removed = std::erase_if(data.friendArr, [&](const FriendRecord& player) { return player.ID == id; });
    if (removed == 0 || !isBuilt()) return;
    title_->setText(titleText());
    if (showsFriends()) redrawFriends();
}

void FriendUIView::updateBtn(const std::string& id) {
    for (FriendRecord& player : data.friendArr) {
        if (player.ID == id) player.friendGetflag = 0;
    }
    justAccepted_.insert(id);
    if (counter_) counter_->setText(counterText());
    // Calls showFriendRows() and not redrawFriends(), which would empty justAccepted_ again and
    // close the menu and the mail dialog.
    if (showsFriends()) showFriendRows();
}

void FriendUIView::updateUI() {
    if (!showsFriends()) return;
    title_->setText(titleText());
    counter_->setText(counterText());
    redrawFriends();
}

std::string FriendUIView::titleText() const {
    return fmt::format("好友 ({} / {})", data.friendArr.size(), data.getFriendNumMax);
}

std::string FriendUIView::counterText() const {
    return fmt::format("今日可领活力 {} / {}", data.counters.AcceptEnergyNum, data.counters.AcceptEnergyMax);
}

}  // namespace talvero
