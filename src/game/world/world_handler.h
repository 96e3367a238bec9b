#pragma once

#include "core/singleton.h"
#include "net/message_handler.h"
#include "platform/signal.h"
#include "protocol/world.h"

namespace talvero {

/// The world-map and stage half of the player family.
class WorldHandler : public MessageHanlder, public Singleton<WorldHandler> {
public:
    WorldHandler();

    void sendToFightWorldMap(MapType type) const;
    /// At most once a minute.
    void sendUpdateActiveWorldMap();
    void sendToFightDuplicate(int buttonID) const;
    void sendTalk(int npcID) const;
    void sendToFight(int npcID) const;
    void sendToFightOver(int npcID) const;
    void sendGetReward(const StageButtonRecord& stage);

    /// Back into the stage room, after the last word of a fight.
    static void talkBackCall2();

private:
    Connection activeMapGate_;
    // The reply to a claim does not name its stage.
    int claimedType_ = 0, claimedID_ = 0;
};

}  // namespace talvero
