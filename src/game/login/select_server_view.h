#pragma once

#include "core/singleton.h"
#include "protocol/account.h"
#include "widgets/screen.h"

namespace talvero {

/// Lets the player choose a game server and enter it, and knows for the rest of the run which one that was.
class SelectServerUIView : public Screen, public Singleton<SelectServerUIView> {
public:
    SelectServerUIView();

    /// Connects to the server that was entered, and logs in there.
    void connectServer();
    /// Says why the server could not be entered, and lets the player try again.
    void failEntering(std::string reason);

    // Of the server that was entered last, whatever has been chosen since.
    const std::string& getServerID() const { return server_.id; }
    const std::string& getSelectClientUrl() const { return server_.client; }

    /// Holds at least one server by the time the screen opens.
    ServerListRecord data;

private:
    void entered() override;
    void build(Scope& ui) override;
    void buildList(Scope& ui);
    void choose(std::size_t index);
    void enter();
    void endEntering();
    void logIn();

    std::size_t curSelectIndex = 0;
    std::string lastServerID;
    ServerEntry server_;
    /// From the enter button to the login message or a failure.
    bool entering_ = false;
    Ref<GSimpleButton> chosenBtn_;
    Ref<Scope> list_;
    Connection onConnected_, onFailed_, onReconnected_;
};

}  // namespace talvero
