#pragma once

#include "net/message_handler.h"

namespace talvero {

/// The tower: its hub, floors, auto-fight, exchange, ranking and boss events.
class TowerHandler : public MessageHanlder, public Singleton<TowerHandler> {
public:
    TowerHandler();

    void sendOpenTower() const;
    void GotoTowerRoom() const;
    /// `pos` counts the points of a floor from 1 to 9.
    void GotoTowerFight(int pos) const;
    void GotoBOSSUI(int eventID) const;
    /// During the cool-down the server takes this for a request to end it.
    void sendChallenge(int eventID) const;
    void sendExchange(int id, int count) const;
    void sendTowerTop() const;
    void sendTowerBoss() const;
    void sendAutoFight() const;
};

}  // namespace talvero
