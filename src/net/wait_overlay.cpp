/*
 * Shows either a waiting overlay or a reconnect button, and runs the attempt that the button
 * starts. The socket's connected and failed signals decide whether the player goes on or sees the
 * button again.
 */
#include "net/wait_overlay.h"

#include "core/app_config.h"
#include "net/socket_manager.h"
#include "widgets/prompts.h"

namespace talvero {
namespace {

constexpr Millis kTextDelay = 200ms, kPatience = 20s;

}  // namespace

SendNetLoadingUI::SendNetLoadingUI() = default;
SendNetLoadingUI::~SendNetLoadingUI() = default;

void SendNetLoadingUI::show() {
    if (waiting_ || reconnect_) return;
    waiting_ = CorePool::getInstanceFromPool<Scope>();
    Scene::layer(LAYER_SYSTEM).addChild(*waiting_);
    waiting_->blocker();
    waiting_->after(kTextDelay, [this] { waiting_->add<PromptPill>("网络通信中，请耐心等待"); });
    waiting_->after(kPatience, [this] {
        prompt("您的当前网络状态不佳，请退出游戏重新登陆");
        hide();
    });
}

void SendNetLoadingUI::hide() {
    waiting_.reset();
    // Only the button's blocker goes; the button itself stays up and can still be tapped.
    if (reconnect_) reconnect_->remove(reconnectBlocker_.get());
}

void SendNetLoadingUI::showReconnectBtn() {
    if (reconnect_ || (screenConnectsItself && screenConnectsItself())) return;
    // This has to come before reconnect_ is set, or hide() would act on the new button too.
    hide();
    reconnect_ = CorePool::getInstanceFromPool<Scope>();
    // Above every system overlay, so that no tutorial step or pop-up opened later can cover it, and still under the
    // exit confirmation.
    Scene::layer(LAYER_EXIT).addChildAt(*reconnect_, 0);
    reconnectBlocker_ = reconnect_->blocker();
    reconnect_->iconButton("66.png").topCentreAt({AppConfig::AppHALFW, AppConfig::AppH - 300}).onTap([this] {
        reconnectCHandler();
    });
}

void SendNetLoadingUI::hideReconnectBtn() {
    reconnect_.reset();
}

void SendNetLoadingUI::reconnectCHandler() {
    SocketManager& socket = SocketManager::getInstance();
    const bool closed = socket.state() == SocketManager::State::Closed;
    if (closed && isConnecting.active()) return prompt("正在连接网络，请稍后...");
    hideReconnectBtn();
    if (!closed) return;

    // The empty timer serves only as a lock of 20 seconds. If an attempt fails after 3 seconds, a
    // tap at 10 seconds gets the notice, and one at 21 seconds tries again.
    isConnecting = timers().after(kPatience, [] {});
    // Whichever signal comes first cancels both subscriptions, so one attempt has one outcome.
    const auto once = [this](Action action) {
        return [this, action = std::move(action)] {
            onConnected_.cancel();
            onFailed_.cancel();
            action();
        };
    };
    onConnected_ = socket.connected.connect(once([this] { reconnected.emit(); }));
    onFailed_ = socket.failed.connect(once([this] { showReconnectBtn(); }));
    socket.reconnect();
}

}  // namespace talvero
