#pragma once

#include "net/message_handler.h"
#include "protocol/player.h"

namespace talvero {

/// The player's own messages: home data, energy, the daily reset and level-ups.
class MyHomeHandler : public MessageHanlder, public Singleton<MyHomeHandler> {
public:
    MyHomeHandler();

    void sendGoHome() const;
    void sendLife() const;
};

}  // namespace talvero
