#pragma once

#include <string>

#include "core/singleton.h"
#include "widgets/screen.h"

namespace talvero {

/// The first screen: it starts the channel's login, whose session id the account service turns into a server list.
class LoginUIView : public Screen, public Singleton<LoginUIView> {
public:
    static std::string loginUrl();
    /// The dialog whose only way out is to quit.
    static void reLoginPrompt();

    void loginBackResult(const std::string& sessionId);
    /// Frees the art of every screen before the game proper, none of which is shown again.
    void disposeResource();

    std::string userID;
    /// From the first opening of the server selection on.
    bool isLogined = false;

private:
    void entered() override;
    void build(Scope& ui) override;

    /// Lies under every backdrop for the rest of the run.
    Pooled<GBitmap> ground_;
    /// Stays under the screens that follow.
    Pooled<Scope> backdrop_;
};

}  // namespace talvero
