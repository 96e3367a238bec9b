#pragma once

#include "game/guild/guild_ui.h"
#include "protocol/guild.h"

namespace talvero {

/// The player's own place in the guild, with the signature and the way out.
class InformationTip : public GuildTip<GuildPersonalRecord>, public Singleton<InformationTip> {
private:
    void build(Scope& ui) override;
};

}  // namespace talvero
