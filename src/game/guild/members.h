#pragma once

#include "game/guild/guild_ui.h"
#include "protocol/guild.h"

namespace talvero {

/// A row of the member list.
class chengYuanData : public Scope {
public:
    explicit chengYuanData(const GuildMemberRecord& member);
};

/// A member, and the player's rights over them.
struct MemberInView : GuildMemberRecord {
    bool mayAppoint = false;
    bool mayHandOver = false;
    bool mayExpel = false;
};

/// What the player can do with one member.
class chengYuanTip : public GuildTip<MemberInView>, public Singleton<chengYuanTip> {
private:
    void build(Scope& ui) override;
    void closed() override;
    void compose();
    /// An action that closes the dialog and then runs `request` with the member's id.
    Action closeAnd(void (*request)(const std::string& memberID));

    /// Its compose dialog lies on top; whichever of the two closes takes the other along.
    bool composing_ = false;
};

}  // namespace talvero
