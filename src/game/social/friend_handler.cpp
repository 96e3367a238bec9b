/*
 * Exchanges the friend messages with the server and hands the replies to the friend screens.
 * FriendUIView holds the shared data: replies write to it first and redraw afterwards, so the
 * screen never draws from the old values. The send methods return at once and leave any change on
 * screen to the reply.
 */
#include "game/social/friend_handler.h"

#include "game/common/routes.h"
#include "game/social/find_friend_view.h"
#include "game/social/friend_give_view.h"
#include "game/social/friend_view.h"
#include "protocol/id_list.h"

namespace talvero {

using namespace CommandConfig;

namespace {

FriendUIView& friends() {
    return FriendUIView::getInstance();
}

}  // namespace

// Every message of this family hides the wait overlay, its push included.
FriendHandler::FriendHandler() : MessageHanlder(TYPE_FRIEND, Overlay::Hide) {
    onReply<FriendListRecord>(FRIEND_VIEW, [](FriendListRecord lists) {
        friends().data = std::move(lists);
        navigator().setCurrentView(friends(), navigator().getCurrentView());
    });
    onReply<FriendSearchRecord>(FRIEND_SEARCH_VIEW, [](FriendSearchRecord found) {
        FindFriendUIView::getInstance().setFriend(std::move(found.findArr));
    });
    // The reply names the player, so the right row loses its button even with several invitations
    // under way.
    onReply<UtfRecord>(FRIEND_SEND, [](const UtfRecord& id) { FindFriendUIView::getInstance().upBtnShow(id.value); });
    onReply(FRIEND_SEND_ACCEPT);
    onReply<UtfRecord>(FRIEND_DEL, [](const UtfRecord& id) { friends().updataFriend(id.value); });
    onReply(FRIEND_SEND_ENERGY, [] {
        // Leaves the give screen only if it is still up, so a late reply doesn't pull the player
        // away from another. If the gifts went out in several messages, the first reply leaves and
        // the rest find nothing to do.
        if (FriendGiveUIView::getInstance().isBuilt()) navigator().setCurrentView(friends());
    });
    onReply<EnergyAcceptedRecord>(FRIEND_ACCEPT_ENERGY, [](const EnergyAcceptedRecord& accepted) {
        // Stored before updateBtn(), so that the redraw can use the new counts.
        friends().data.counters = accepted.counters;
        friends().updateBtn(accepted.ID);
    });
    onReply<FriendUpdateRecord>(FRIEND_VIEW_UPDATE, [](FriendUpdateRecord update) {
        // The cast limits the assignment to the part that an update carries; what the full list
        // holds beyond it stays.
        static_cast<FriendUpdateRecord&>(friends().data) = std::move(update);
        friends().updateUI();
    });
    onReply(ENEMY_DEL, openLadder);
}

void FriendHandler::SendOpenFriend() const {
    sendMessage(request(FRIEND_VIEW));
}

void FriendHandler::SendFind(std::string_view text) const {
    sendMessage(request(FRIEND_SEARCH_VIEW).putUtf(text));
}

void FriendHandler::SendInvite(std::string_view playerID) const {
    sendMessage(request(FRIEND_SEND).putUtf(playerID));
}

void FriendHandler::SendOKInvite(std::string_view mailID) const {
    // This takes a mail's id, where SendInvite() takes a player's. Both are strings, so the
    // compiler won't catch a mix-up.
    sendMessage(request(FRIEND_SEND_ACCEPT).putUtf(mailID));
}

void FriendHandler::SendDel(std::string_view friendID) const {
    sendMessage(request(FRIEND_DEL).putUtf(friendID));
}

void FriendHandler::SendEnergy(const std::vector<std::string>& friendIDs) const {
    // The ids may be spread over several messages, each sent as a request of its own.
    for (const GBytesArray& body : idListRequests(FRIEND_SEND_ENERGY, friendIDs)) sendMessage(body);
}

void FriendHandler::SendGet(std::string_view friendID) const {
    sendMessage(request(FRIEND_ACCEPT_ENERGY).putUtf(friendID));
}

void FriendHandler::SendDelFoe(std::string_view foeID) const {
    constexpr int kOnTheLadder = 0;
    sendMessage(request(ENEMY_DEL).putUtf(foeID).putI8(kOnTheLadder));
}

}  // namespace talvero
