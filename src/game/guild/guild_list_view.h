#pragma once

#include "game/guild/guild_ui.h"
#include "protocol/guild.h"

namespace talvero {

/// The join list: every guild, with a button to apply or to withdraw.
class sociatyTopUIView : public GuildScreen, public Singleton<sociatyTopUIView> {
public:
    /// The server has taken or dropped an application.
    void setUpdata(const std::string& guildID, bool applied);

    GuildListRecord data;

private:
    void build(Scope& ui) override;

    Ref<RowList> rows_;
};

/// The ranking: the same rows without their buttons.
class sociatyTopUIView1 : public GuildScreen, public Singleton<sociatyTopUIView1> {
public:
    GuildListRecord data;

private:
    void build(Scope& ui) override;
};

}  // namespace talvero
