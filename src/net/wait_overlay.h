#pragma once

#include "core/core_pool.h"
#include "core/singleton.h"
#include "display/ref.h"
#include "platform/signal.h"

namespace talvero {

class GBitmap;
class Scope;

/// The overlay that blocks input while a request is outstanding, and the reconnect button that takes its place when the
/// connection has closed.
class SendNetLoadingUI : public Singleton<SendNetLoadingUI> {
public:
    SendNetLoadingUI();
    ~SendNetLoadingUI();

    /// Several requests share one overlay, whose time-out counts from the first.
    void show();
    void hide();
    bool isWaiting() const { return waiting_ != nullptr; }

    void showReconnectBtn();
    void hideReconnectBtn();

    /// When set and true, a close brings no button: the current screen has its own way to connect.
    std::function<bool()> screenConnectsItself;
    /// The button has made a new connection, on which the player has to log in again.
    Signal<> reconnected;

private:
    void reconnectCHandler();

    Pooled<Scope> waiting_, reconnect_;
    Ref<GBitmap> reconnectBlocker_;
    /// Runs for a while from the start of an attempt, whatever becomes of it.
    Connection isConnecting;
    Connection onConnected_, onFailed_;
};

}  // namespace talvero
