#pragma once

#include "game/guild/guild_ui.h"
#include "protocol/guild.h"
#include "widgets/row_list.h"

namespace talvero {

/// The daily donation. It stays open after "捐赠", over the refreshed guild.
class donateTip : public GuildTip<GuildDonationRecord>, public Singleton<donateTip> {
private:
    void build(Scope& ui) override;

    /// The position of the chosen option.
    Ticks<int> index{Ticks<int>::Radio};
};

}  // namespace talvero
