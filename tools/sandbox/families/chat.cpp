/*
 * Gives the player a chat that seems alive and passes on what the player says. A first visit
 * triggers a burst of remarks, and afterwards the timePassed listener adds one at intervals. Both
 * go through remark, whose counter in ChatState picks speaker and line, and every spoken line
 * leaves through say.
 */
#include "sandbox/families/chat.h"

#include "sandbox/guilds.h"

namespace talvero::sandbox {
namespace {

constexpr int kRemarkSeconds = 60;

constexpr const char* kWorldRemarks[] = {
    "刚唤到一只九色鹿，今天运气真好！", "通天塔的首领又出现了，谁来搭把手？",
    "求加好友，每天互赠活力。",         "新手建议先把主角的古物吞噬到十级，闯关会轻松很多，别问我是怎么知道的。",
    "天梯第一名的阵容也太强了吧。",
};
constexpr const char* kGuildRemarks[] = {"大家别忘了今天的捐献。", "公会任务刷新啦。", "欢迎新来的伙伴！"};

/// One of the others speaks in the world, and one of the player's guild mates in the guild.
void remark(Session& session) {
    World& world = session.world;
    const std::size_t turn = world.state<ChatState>().remarks++;
    // The turn steps through the others five at a time, so that neighbours in the list do not
    // speak one after another; with 12 others, turns 0 to 3 pick 0, 5, 10 and 3. `others` must not
    // be empty, because of the remainder.
    say(session, kWorldChannel, world.others[turn * 5 % world.others.size()],
        kWorldRemarks[turn % std::size(kWorldRemarks)]);
    const Guild* guild = world.state<GuildState>().guildOf(session.player.id);
    if (!guild) return;
    const Player* mate = world.playerWithId(guild->members[turn % guild->members.size()].playerId);
    // The turn may fall on the player, who is a member too. The guild then stays silent for that
    // turn.
    if (mate != &session.player) say(session, kGuildChannel, *mate, kGuildRemarks[turn % std::size(kGuildRemarks)]);
}

void pushHorns(Session& session) {
    session.send(TYPE_CHAT, CMD_VIEW_CHAT, Writer().i32(session.player.countOf(content::kChatHorn)));
}

void view(Session& session, Reader&) {
    pushHorns(session);
    // The exchange marks the visit and tells whether there was an earlier one, so later visits get
    // just the horn count.
    if (std::exchange(session.world.state<ChatState>().visited, true)) return;
    for (int i = 0; i < 4; ++i) remark(session);  // so that the first visit finds a conversation
}

void speak(Session& session, Reader& in) {
    const int channel = in.i8();
    const std::string text = in.utf();
    // Tested before the horn is spent, so an empty message costs nothing.
    if (text.empty()) return session.refuse("发言不能为空");
    // Speaking to the world costs a horn, and the new count is pushed right away. Any other
    // channel is treated as guild talk and needs a guild instead.
    if (channel == kWorldChannel) {
        if (!session.spend({content::kChatHorn})) return;
        pushHorns(session);
    } else if (!session.world.state<GuildState>().guildOf(session.player.id)) {
        return session.refuse("你还没有加入公会");
    }
    say(session, channel, session.player, text);
    session.did(Deed::Chat);
}

void chatter(Session& session) {
    World& world = session.world;
    auto& state = world.state<ChatState>();
    if (world.now < state.nextRemark) return;
    // Counted from now and not from the missed time, so a long gap brings one remark and not a
    // whole series.
    state.nextRemark = world.now + kRemarkSeconds;
    remark(session);
    // remark has already raised the counter, so the announcement follows when it stands at 1, 4, 7
    // and so on. The four remarks of a first visit count as well.
    if (state.remarks % 3 != 1) return;
    const std::string& lucky = world.others[state.remarks % world.others.size()].name;
    session.send(TYPE_CHAT, CMD_ANOUNCEMENT, Writer().utf("恭喜" + lucky + "在唤灵中获得了七星契兽！"));
}

}  // namespace

void say(Session& session, int channel, const Player& speaker, std::string_view text) {
    session.send(TYPE_CHAT, CMD_CHAT,
                 Writer().i8(channel).decimal(speaker.id).utf(speaker.name).i32(speaker.vip).utf(text));
}

void installChat(Registry& registry) {
    registry.on(TYPE_CHAT, CMD_VIEW_CHAT, view);
    registry.on(TYPE_CHAT, CMD_CHAT, speak);
    registry.timePassed.push_back(chatter);
}

}  // namespace talvero::sandbox
