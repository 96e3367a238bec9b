/*
 * Builds the menu that opens from a row of the friends screen. A friend and a foe each bring their
 * own entries; present() puts the message entry before them and the close entry after them, then
 * shows the menu under the player's name. Each entry carries the data it needs, so it can run long
 * after the record it was built from has gone.
 */
#include "game/social/friend_tip.h"

#include "game/common/routes.h"
#include "game/social/friend_handler.h"
#include "game/social/mail_tip.h"
#include "game/social/message_text.h"
#include "widgets/top_ui.h"

namespace talvero {
namespace {

void confirmRemoval(const std::string& id) {
    showDialog({.desp = brown("是否删除好友", 34),
                .leftBtnText = "关闭",
                .rightBtnText = "删除",
                .rightCHandler = [id] { FriendHandler::getInstance().SendDel(id); },
                .topWidth = 400})
        .setDespPosx();
}

}  // namespace

void FriendTip::showFriend(const FriendRecord& player) {
    // The lambdas below outlive this call, so they capture this copy of the ID and not the
    // reference to the record.
    const std::string id = player.ID;
    const Action accept = [this, id] {
        FriendHandler::getInstance().SendGet(id);
        close();
    };
    std::vector<MenuEntry> entries{{"阵容", [id] { showOpponentLineUp(id); }}};
    if (player.hasSentEnergy()) entries.push_back({"接受活力", accept});
    entries.push_back({"删除好友", [id] { confirmRemoval(id); }});
    present(player, std::move(entries));
}

void FriendTip::showFoe(const FriendRecord& player) {
    const Action invite = [this, id = player.ID] {
        FriendHandler::getInstance().SendInvite(id);
        close();
    };
    const Action strikeBack = [] {};  // the server has no request for it
    present(player, {{"反击", strikeBack}, {"邀请好友", invite}});
}

void FriendTip::present(const FriendRecord& player, std::vector<MenuEntry> entries) {
    entries.insert(entries.begin(), {"留言", [name = player.name] { MailTip::getInstance().showMessageTo(name); }});
    entries.push_back({"关闭"});
    show(onOneLine(player.name), std::move(entries), {254, 370});
}

// Closing the menu also closes the mail dialog, whichever caller opened that.
void FriendTip::closed() {
    MailTip::getInstance().close();
}

}  // namespace talvero
