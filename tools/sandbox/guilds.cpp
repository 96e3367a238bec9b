/*
 * Sets up the guilds of the sandbox world and answers questions about membership, rank and level.
 * GuildState founds four guilds from the world's other players and, for a veteran, puts the player
 * at the head of the last one. Request handlers are wrapped by forMembers, which looks up the
 * guild and the member before the handler runs. A guild's level is not stored but worked out from
 * its activity.
 */
#include "sandbox/guilds.h"

#include <algorithm>

#include <fmt/format.h>

#include "sandbox/session.h"

namespace talvero::sandbox {
namespace {

constexpr int kTopLevel = 10;

// Thresholds are totals, and activity is not spent on the way up: level 1 ends at 1000, level 2 at
// 3000, level 3 at 6000. A guild with 4350 is therefore at level 3.
constexpr int activityToLeave(int level) {
    return 500 * level * (level + 1);
}

constexpr const char* kSignatures[] = {"山高水长，后会有期。", "白天上班，晚上爬塔，有事请留言，看到一定回复大家。", "",
                                       "求带天梯！", "每日捐献，从不间断。"};

/// `founders` are places in `World::others`, the leader first and an elder next.
Guild foundedBy(World& world, const char* name, int activity, const std::vector<std::size_t>& founders) {
    Guild guild{.id = world.nextId(),
                .name = name,
                .activity = activity,
                .announcement = fmt::format("欢迎来到{}！每天记得捐献，有空多做公会任务。", name)};
    for (const std::size_t place : founders) {
        const Player& founder = world.others[place];
        // The post follows from how many have joined so far, so the order of `founders` matters.
        const Post post = guild.members.empty() ? Post::Leader : guild.members.size() == 1 ? Post::Elder : Post::Member;
        guild.members.push_back({founder.id, post, 17 * founder.level, kSignatures[place % std::size(kSignatures)]});
        guild.record(founder.name + (post == Post::Leader ? " 创建了公会" : " 加入了公会"));
    }
    return guild;
}

}  // namespace

const char* postName(Post post) {
    return post == Post::Leader ? "会长" : post == Post::Elder ? "元老" : "成员";
}

int Guild::level() const {
    int reached = 1;
    while (reached < kTopLevel && activity >= activityToLeave(reached)) ++reached;
    return reached;
}

int Guild::activityGoal() const {
    // At the top level this stays at 55000, and reaching it changes nothing.
    return activityToLeave(level());
}

// The pointer leads into `members`, so adding or removing a member may invalidate it.
GuildMember* Guild::member(int playerId) {
    const auto found = std::ranges::find(members, playerId, &GuildMember::playerId);
    return found == members.end() ? nullptr : &*found;
}

int Guild::leaderId() const {
    // Works because Leader has the highest number. The guild must have at least one member;
    // without a leader, the first holder of the highest post is returned.
    return std::ranges::max(members, {}, &GuildMember::post).playerId;
}

bool Guild::hasApplicant(int playerId) const {
    return std::ranges::count(applicants, playerId) > 0;
}

void Guild::remove(int playerId) {
    std::erase_if(members, [=](const GuildMember& member) { return member.playerId == playerId; });
}

GuildState::GuildState(World& world) {
    guilds.push_back(foundedBy(world, "九天剑盟", 18'600, {0, 3}));
    guilds.push_back(foundedBy(world, "邀月楼", 4'350, {1}));
    guilds.push_back(foundedBy(world, "落叶山庄", 720, {7}));
    Guild& home = guilds.emplace_back(foundedBy(world, "青岚阁", 7'480, {2, 4, 5, 6}));
    // Needs at least twelve others in the world.
    for (const std::size_t place : {8, 9, 10, 11}) home.applicants.push_back(world.others[place].id);
    if (!world.veteran) return;

    // The founder steps down first, so that the guild has one leader once the player is admitted.
    home.members.front().post = Post::Elder;
    admit(home, world.player, Post::Leader);
    // admit() appends, so the last member is the player.
    home.members.back().contribution = 860;
    home.record(world.player.name + " 接任了会长");
}

Guild* GuildState::guildOf(int playerId) {
    const auto found = std::ranges::find_if(guilds, [=](Guild& guild) { return guild.member(playerId) != nullptr; });
    return found == guilds.end() ? nullptr : &*found;
}

std::vector<Guild*> GuildState::ranking() {
    std::vector<Guild*> ranked;
    for (Guild& guild : guilds) ranked.push_back(&guild);
    // Stable, so guilds of equal activity keep their founding order.
    std::ranges::stable_sort(ranked, std::greater(), &Guild::activity);
    return ranked;
}

// Checks neither the member cap nor an existing membership; that is up to the caller.
void GuildState::admit(Guild& guild, const Player& player, Post post) {
    for (Guild& other : guilds) std::erase(other.applicants, player.id);
    guild.members.push_back({.playerId = player.id, .post = post});
    guild.record(player.name + " 加入了公会");
}

Registry::Handler forMembers(Post lowest, std::function<void(Session&, Membership, Reader&)> handler) {
    return [lowest, handler = std::move(handler)](Session& session, Reader& in) {
        Guild* guild = session.world.state<GuildState>().guildOf(session.player.id);
        if (!guild) return session.refuse("你还没有加入公会");
        // Cannot be null, since guildOf() found the guild through this very member.
        GuildMember& self = *guild->member(session.player.id);
        if (self.post < lowest) return session.refuse("你的职位没有这项权限");
        handler(session, {*guild, self}, in);
    };
}

}  // namespace talvero::sandbox
