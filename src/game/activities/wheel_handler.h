#pragma once

#include "net/message_handler.h"
#include "protocol/wheel.h"

namespace talvero {

/// The lucky wheel's two messages, which travel in the summoning family.
class WheelHandler : public MessageHanlder, public Singleton<WheelHandler> {
public:
    WheelHandler();

    void sendOpenWhell() const;
    void sendChoose(SpinMode mode) const;
};

}  // namespace talvero
