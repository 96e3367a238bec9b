/*
 * Passes login, payment and account-centre calls to the channel SDK and receives its events
 * through one callback. A successful login hands the session id to the login screen, and a
 * successful payment asks the account service to confirm the order. Events with any other status
 * are dropped.
 */
#include "game/login/channel_adapter.h"

#include "core/app_config.h"
#include "game/login/account_service.h"
#include "game/login/login_view.h"
#include "platform/platform.h"

namespace talvero {

void KeloPlatformCore::init() {
    KeloSDK = platform().channel.get();
    KeloSDK->init(AppConfig::getInstance().settings.channel, "岚珀纪", [](const ChannelEvent& event) {
        // Looks the adapter up without creating one, so an event that finds none is ignored.
        if (KeloPlatformCore* adapter = existing()) adapter->callBackHandler(event);
    });
}

void KeloPlatformCore::login() {
    if (KeloSDK) KeloSDK->login();
}

void KeloPlatformCore::enterRechargeCenter(double amount, const std::string& userId, const std::string& roleName,
                                           const std::string& roleLevel, const std::string& orderId) {
    if (!KeloSDK) return;
    KeloSDK->pay({amount, AppConfig::getInstance().settings.channel.serverId, userId, roleName, roleLevel, orderId});
}

void KeloPlatformCore::enterUserCenter() {
    if (KeloSDK) KeloSDK->enterUserCenter();
}

void KeloPlatformCore::exitSDK() {
    if (KeloSDK) KeloSDK->exit();
}

void KeloPlatformCore::callBackHandler(const ChannelEvent& event) {
    if (event.status != ChannelEvent::Status::Success) return;
    LoginUIView& loginView = LoginUIView::getInstance();
    // Once the server selection has opened, further login events change nothing.
    if (event.kind == ChannelEvent::Kind::Login && !loginView.isLogined) {
        loginView.loginBackResult(KeloSDK->sessionId());
        initFloatButton();
    } else if (event.kind == ChannelEvent::Kind::Payment) {
        HttpManager::getInstance().sendMessage({{"cmdType", "confirmUser"}, {"orderid", event.orderId}});
    }
}

void KeloPlatformCore::initFloatButton() {
    // Needs no null check: it runs only from the callback, which is registered after the pointer
    // is set.
    KeloSDK->showFloatButton({0, 70.5});
}

}  // namespace talvero
