#pragma once

#include <string>

#include "core/singleton.h"
#include "platform/channel.h"

namespace talvero {

/// The one class that talks to the distribution channel's SDK. Before `init` it does nothing.
class KeloPlatformCore : public Singleton<KeloPlatformCore> {
public:
    void init();
    void login();
    /// `amount` is in yuan.
    void enterRechargeCenter(double amount, const std::string& userId, const std::string& roleName,
                             const std::string& roleLevel, const std::string& orderId);
    void enterUserCenter();
    void exitSDK();

private:
    void callBackHandler(const ChannelEvent& event);
    void initFloatButton();

    ChannelSdk* KeloSDK = nullptr;
};

}  // namespace talvero
