#pragma once

#include "core/singleton.h"
#include "net/message_handler.h"
#include "widgets/screen.h"

namespace talvero {

/// Whatever a code brings arrives in other messages; the reply only ends the wait.
class GiftCodeHandler : public MessageHanlder, public Singleton<GiftCodeHandler> {
public:
    GiftCodeHandler();

    void SendLiPinMa(const std::string& code);
};

/// Collects a gift code. The server alone judges it, even when it is empty or still the hint.
class LingQuLiPinMa : public Popup, public Singleton<LingQuLiPinMa> {
    void build(Scope& ui) override;
};

}  // namespace talvero
