#pragma once

#include "game/guild/guild_ui.h"
#include "protocol/guild.h"

namespace talvero {

/// The task board: four slots with their cool-downs, above the tasks on which a creature can be sent.
class sociatyTaskUIView : public GuildScreen, public Singleton<sociatyTaskUIView> {
public:
    GuildTaskBoardRecord data;

private:
    void build(Scope& ui) override;
};

/// What a dispatched creature has gained. The board behind it stays usable.
class finishTaskTip : public GuildTip<GuildTaskResultRecord>, public Singleton<finishTaskTip> {
public:
    finishTaskTip() : GuildTip(Backdrop::None) {}

private:
    void build(Scope& ui) override;
};

}  // namespace talvero
