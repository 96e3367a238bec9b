#pragma once

#include "game/guild/guild_ui.h"
#include "protocol/guild.h"

namespace talvero {

/// Shows the terms of founding a guild and takes its name.
class CreateTip : public GuildTip<GuildCreationTermsRecord>, public Singleton<CreateTip> {
private:
    void build(Scope& ui) override;
};

}  // namespace talvero
