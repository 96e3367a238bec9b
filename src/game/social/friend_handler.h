#pragma once

#include "net/message_handler.h"

namespace talvero {

class FriendHandler : public MessageHanlder, public Singleton<FriendHandler> {
public:
    FriendHandler();

    void SendOpenFriend() const;
    void SendFind(std::string_view text) const;
    void SendInvite(std::string_view playerID) const;
    /// Accepts the request that came in this mail.
    void SendOKInvite(std::string_view mailID) const;
    void SendDel(std::string_view friendID) const;
    void SendEnergy(const std::vector<std::string>& friendIDs) const;
    /// Accepts this friend's energy.
    void SendGet(std::string_view friendID) const;
    /// The answer leads to the ladder.
    void SendDelFoe(std::string_view foeID) const;
};

}  // namespace talvero
