#pragma once

#include "game/guild/guild_ui.h"

namespace talvero {

/// What a player without a guild sees: the choice to found one or to join one.
class sociatyUIView : public GuildScreen, public Singleton<sociatyUIView> {
private:
    void build(Scope& ui) override;
};

}  // namespace talvero
