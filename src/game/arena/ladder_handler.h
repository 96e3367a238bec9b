#pragma once

#include <string>

#include "net/message_handler.h"

namespace talvero {

/// The arena ladder: its ranks, fights, points and rewards. Other players' line-ups have a handler of their own.
class HighLadderHandler : public MessageHanlder, public Singleton<HighLadderHandler> {
public:
    HighLadderHandler();

    void sendOpenLadder() const;
    /// A challenge, or else a counter-attack. The server knows the opponent by the rank; the id is kept for the result
    /// screen.
    void sendToPVPFight(const std::string& playerID, int rank, bool challenge);
    void sendUpdateIntegrate() const;
    void sendOpenReward() const;
    void sendExchange(int exchangeID);
    void sendResumeUse() const;
    void sendOpenResumeUse() const;

private:
    // What was asked for last; the replies do not repeat it.
    std::string enemyID_;
    int exchangeID_ = 0;
};

}  // namespace talvero
