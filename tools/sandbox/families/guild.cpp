// Founding, joining and running a guild.

#include <algorithm>

#include <fmt/format.h>

#include "platform/numbers.h"
#include "sandbox/families/friends.h"
#include "sandbox/families/ladder.h"
#include "sandbox/guilds.h"
#include "sandbox/session.h"

namespace talvero::sandbox {
namespace {

constexpr int kFoundingVip = 0, kFoundingGold = 200, kFoundingSilver = 10'000;
/// How long the other guilds take to grant the player's application.
constexpr int kAdmissionSeconds = 30;

GuildState& stateOf(Session& session) {
    return session.world.state<GuildState>();
}

// For ids of existing players, such as members and leaders; an unknown one would dereference null.
const std::string& nameOf(Session& session, int playerId) {
    return session.world.playerWithId(playerId)->name;
}

// Ids arrive as text. Anything that is not a number becomes 0 and goes on to the callers' own
// lookups.
int readId(Reader& in) {
    return parseNumber(in.utf()).value_or(0);
}

// Sends the guild's main page, or, for a player without a guild, the empty message C_CLAN_MAIN_UI.
// It uses send and not reply, so found can call it after its own reply.
void sendGuild(Session& session) {
    Guild* guild = stateOf(session).guildOf(session.player.id);
    if (!guild) return session.send(TYPE_CLAN, C_CLAN_MAIN_UI);
    const auto ranking = stateOf(session).ranking();
    Writer out;
    out.utf(guild->name).utf(nameOf(session, guild->leaderId())).i8(guild->level());
    out.i16(std::ssize(guild->members)).i16(guild->memberCap()).i32(guild->activity).i32(guild->activityGoal());
    // The guild's place in the ranking, counted from 1.
    out.i32(std::ranges::find(ranking, guild) - ranking.begin() + 1);
    out.utf(guild->announcement).flag(guild->leaderId() == session.player.id).i32(std::ssize(guild->log));
    for (const std::string& line : guild->log) out.utf(line);
    session.send(TYPE_CLAN, C_CLAN_VIEW, out);
}

void found(Session& session, Reader& in) {
    GuildState& state = stateOf(session);
    const std::string name = in.utf();
    if (state.guildOf(session.player.id)) return session.refuse("你已经有公会了");
    if (name.empty()) return session.refuse("公会名称不能为空");
    if (std::ranges::count(state.guilds, name, &Guild::name) > 0) return session.refuse("这个名称已被使用");
    // The silver is checked before the gold is spent, so that a founder short of silver does not
    // lose the gold.
    if (session.player.silver < kFoundingSilver) return session.refuse("银币不足");
    if (!session.spend({kGold, kFoundingGold}) || !session.spend({kSilver, kFoundingSilver})) return;

    Guild& guild = state.guilds.emplace_back(Guild{.id = session.world.nextId(), .name = name});
    state.admit(guild, session.player, Post::Leader);
    // Assigned and not appended, so the log begins with this line alone.
    guild.log = {session.player.name + " 创建了公会"};
    for (const Player& other : session.world.others) {
        // Everybody without a guild applies at once, which gives the founder people to admit. The
        // founder is not in `others`.
        if (!state.guildOf(other.id)) guild.applicants.push_back(other.id);
    }
    session.reply();
    sendGuild(session);
}

void listGuilds(Session& session, Reader&) {
    const auto ranking = stateOf(session).ranking();
    Writer out;
    out.i32(std::ssize(ranking));
    for (const Guild* guild : ranking) {
        out.decimal(guild->id).utf(guild->name).i32(guild->level()).i32(guild->activity);
        out.flag(guild->hasApplicant(session.player.id)).utf(nameOf(session, guild->leaderId()));
    }
    session.reply(out);
}

// Serves both applying and withdrawing, with `pending` telling which. Either way the reply is the
// guild's id.
void setApplication(Session& session, int guildId, bool pending) {
    GuildState& state = stateOf(session);
    const auto guild = std::ranges::find(state.guilds, guildId, &Guild::id);
    if (guild == state.guilds.end()) return session.refuse("这个公会已经解散");
    if (state.guildOf(session.player.id)) return session.refuse("你已经有公会了");
    // Removed in both cases, so applying twice leaves one entry and withdrawing needs no further
    // step.
    std::erase(guild->applicants, session.player.id);
    if (pending) {
        guild->applicants.push_back(session.player.id);
        // One time serves all the player's applications, so applying to a second guild ten seconds
        // after the first moves both to 40 seconds after the first.
        state.admissionDue = session.world.now + kAdmissionSeconds;
    }
    session.reply(Writer().decimal(guildId));
}

// Runs as time passes. A withdrawn application is no longer among the applicants, so when its time
// comes nothing happens.
void grantApplication(Session& session) {
    GuildState& state = stateOf(session);
    if (session.world.now < state.admissionDue) return;
    for (Guild& guild : state.guilds) {
        if (!guild.hasApplicant(session.player.id)) continue;
        state.admit(guild, session.player, Post::Member);
        session.notice(fmt::format("{}同意了你的入会申请", guild.name));
    }
}

void listMembers(Session& session, Membership own, Reader&) {
    // A copy, so that sorting for display leaves the guild's own order alone; remark in chat.cpp
    // picks its speaker by position there. The sort puts higher posts first and keeps the stored
    // order among equals.
    std::vector<GuildMember> members = own.guild.members;
    std::ranges::stable_sort(members, std::greater(), &GuildMember::post);
    Writer out;
    out.i32(std::ssize(members));
    for (const GuildMember& member : members) {
        const Player& player = *session.world.playerWithId(member.playerId);
        const bool self = player.id == session.player.id;
        out.decimal(player.id).utf(player.name).i32(player.level).utf(postName(member.post)).i32(member.contribution);
        // Neither the player nor a friend.
        const bool stranger = !self && !session.world.state<FriendState>().friends.contains(player.id);
        out.flag(stranger).flag(self).utf(member.signature).i32(player.power());
        // The hours are made up from the id, so they lie between 1 and 9 and stay the same for a
        // player each time: id 23 gives 6.
        out.utf(self ? "在线" : fmt::format("{}小时前", 1 + player.id % 9));
    }
    const bool leads = own.self.post == Post::Leader;
    // Three separate flags of the message, all of which depend here on being the leader.
    session.reply(out.flag(leads).flag(leads).flag(leads));
}

void viewSelf(Session& session, Membership own, Reader&) {
    Writer out;
    out.utf(session.player.name).utf(postName(own.self.post)).i32(own.self.contribution).utf(own.self.signature);
    session.reply(out.flag(own.self.post == Post::Leader).i32(session.player.portrait()));
}

void sign(Session& session, Membership own, Reader& in) {
    own.self.signature = in.utf();
    session.reply();
    session.notice("签名已保存");
}

void announce(Session& session, Membership own, Reader& in) {
    own.guild.announcement = in.utf();
    session.reply();
    session.notice("公告已修改");
}

void disband(Session& session, Membership own, Reader&) {
    // The id is copied into the lambda because `own.guild` refers to the very guild being removed.
    // Nothing may use `own` after this line.
    stateOf(session).guilds.remove_if([id = own.guild.id](const Guild& guild) { return guild.id == id; });
    session.send(TYPE_CLAN, C_CLAN_DISBAND_OK);
}

void quit(Session& session, Membership own, Reader&) {
    // A guild must keep a leader, so the leader has to use handOver first.
    if (own.self.post == Post::Leader) return session.refuse("请先转让会长");
    own.guild.remove(session.player.id);
    own.guild.record(session.player.name + " 退出了公会");
    session.send(TYPE_CLAN, C_CLAN_QUIT);
}

/// The member whom a request names. When that is nobody, or the player, it refuses the request and returns null.
GuildMember* namedMember(Session& session, Membership own, Reader& in) {
    GuildMember* member = own.guild.member(readId(in));
    if (member && member != &own.self) return member;
    // Reached for both failures: a member found here is the player, and null means nobody was
    // found. Callers must simply return on null, as the refusal has been sent.
    session.refuse(member ? "不能对自己这样做" : "对方已不在公会中");
    return nullptr;
}

void handOver(Session& session, Membership own, Reader& in) {
    GuildMember* heir = namedMember(session, own, in);
    if (!heir) return;
    // Both posts change together, so the guild has one leader before and after. The former leader
    // becomes a plain member, not an elder.
    heir->post = Post::Leader;
    own.self.post = Post::Member;
    own.guild.record(nameOf(session, heir->playerId) + " 接任了会长");
    session.send(TYPE_CLAN, C_CLAN_DISMISE_OK);
}

void expel(Session& session, Membership own, Reader& in) {
    const GuildMember* member = namedMember(session, own, in);
    if (!member) return;
    // Recorded before the removal, because `member` points into the guild and must not be read
    // once its entry is gone.
    own.guild.record(nameOf(session, member->playerId) + " 被请出了公会");
    own.guild.remove(member->playerId);
    session.send(TYPE_CLAN, C_CLAN_KICK);
}

void setPost(Session& session, Membership own, Reader& in) {
    GuildMember* member = namedMember(session, own, in);
    if (!member) return;
    // Every number other than the elder's means a plain member, so asking for Leader here does not
    // hand out a second leadership.
    member->post = in.i32() == static_cast<int>(Post::Elder) ? Post::Elder : Post::Member;
    own.guild.record(fmt::format("{} 成为了{}", nameOf(session, member->playerId), postName(member->post)));
    session.reply();
}

void listApplicants(Session& session, Membership own, Reader&) {
    Writer out;
    out.i32(std::ssize(own.guild.applicants));
    for (const int id : own.guild.applicants) {
        const Player& applicant = *session.world.playerWithId(id);
        out.decimal(id).utf(applicant.name).i32(applicant.level);
        // The applicant's place on the ladder, which comes from the ladder's own state.
        out.i32(session.world.state<LadderState>().rankOf(applicant));
    }
    session.reply(out);
}

enum class Verdict { Accept, Refuse };
enum class Batch { No, Yes };

// Builds the four handlers for judging applicants from one body. The verdict and batch are
// captured by value, since the handler outlives this call.
Registry::Handler decide(Verdict verdict, Batch batch) {
    return forMembers(Post::Elder, [=](Session& session, Membership own, Reader& in) {
        // A batch begins with its count, while a single decision has none and goes straight to the
        // id. The loop also stops at the end of the request, so a count that is too high does no
        // harm.
        for (int left = batch == Batch::Yes ? in.i32() : 1; left > 0 && !in.atEnd(); --left) {
            const int id = readId(in);
            // The erasure happens under either verdict and refusing needs no more than that.
            // Accepting goes on only if something was erased, so nobody who has not applied can be
            // admitted.
            if (std::erase(own.guild.applicants, id) > 0 && verdict == Verdict::Accept) {
                stateOf(session).admit(own.guild, *session.world.playerWithId(id), Post::Member);
            }
        }
        session.reply();
    });
}

}  // namespace

void installGuild(Registry& registry) {
    // Shortens the registrations below, which all belong to TYPE_CLAN.
    const auto on = [&](int sub, Registry::Handler handler) { registry.on(TYPE_CLAN, sub, std::move(handler)); };
    on(C_CLAN_UI_CREATE, [](Session& session, Reader&) {
        session.reply(Writer().i32(kFoundingVip).i32(kFoundingGold).i32(kFoundingSilver));
    });
    on(C_CLAN_CREATE, found);
    on(C_CLAN_VIEW, [](Session& session, Reader&) { sendGuild(session); });
    on(C_FACTION_UI_APPLY_LIST, listGuilds);
    on(C_FACTION_UI_APPLY, [](Session& session, Reader& in) { setApplication(session, readId(in), true); });
    on(C_FACTION_UI_CANCEL, [](Session& session, Reader& in) { setApplication(session, readId(in), false); });
    registry.timePassed.push_back(grantApplication);

    // Wrapped in forMembers, a handler receives the player's Membership instead of looking it up.
    // The post given is a minimum: leaders pass Post::Member too, which is why quit has to turn
    // them away itself.
    on(C_CLAN_VIEW_CLANERS, forMembers(Post::Member, listMembers));
    on(C_CLAN_VIEW_INFO, forMembers(Post::Member, viewSelf));
    on(C_CLAN_CHANGE_INFO, forMembers(Post::Member, sign));
    on(C_CLAN_APPLY_QUIT, forMembers(Post::Member, quit));

    on(C_CLAN_VIEW_APPLYER, forMembers(Post::Elder, listApplicants));
    on(C_FACTION_APPLY_ACCEPT_JOIN, decide(Verdict::Accept, Batch::No));
    on(C_FACTION_APPLY_REFUSE_JOIN, decide(Verdict::Refuse, Batch::No));
    on(C_FACTION_MORE_APPLY_ACCEPT_JOIN, decide(Verdict::Accept, Batch::Yes));
    on(C_FACTION_MORE_APPLY_REFUSE_JOIN, decide(Verdict::Refuse, Batch::Yes));

    // These change the guild as a whole or the standing of others, so they ask for the leader.
    // namedMember relies on that when it keeps the player from being the target.
    on(C_CLAN_CHANGE_DESC, forMembers(Post::Leader, announce));
    on(C_CLAN_DISBAND, forMembers(Post::Leader, disband));
    on(C_CLAN_DISMISE, forMembers(Post::Leader, handOver));
    on(C_CLAN_APPLY_KICK, forMembers(Post::Leader, expel));
    on(C_CLAN_SET_POSITION, forMembers(Post::Leader, setPost));
}

}  // namespace talvero::sandbox
