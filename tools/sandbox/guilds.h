#pragma once

#include <array>
#include <optional>

#include "sandbox/registry.h"
#include "sandbox/world.h"

namespace talvero::sandbox {

/// The numbers are those of a position change on the wire.
enum class Post { Member = 20, Elder = 60, Leader = 100 };

const char* postName(Post post);

struct GuildMember {
    int playerId = 0;
    Post post = Post::Member;
    int contribution = 0;
    std::string signature;
};

struct Guild {
    int id = 0;
    std::string name;
    int activity = 0;
    std::string announcement;
    std::vector<GuildMember> members;
    std::vector<int> applicants;
    /// The newest line first.
    std::vector<std::string> log;

    int level() const;
    int activityGoal() const;
    int memberCap() const { return 15 + 5 * level(); }
    /// Null when there is none.
    GuildMember* member(int playerId);
    int leaderId() const;
    bool hasApplicant(int playerId) const;
    void remove(int playerId);
    void record(std::string line) { log.insert(log.begin(), std::move(line)); }
};

/// A veteran starts as the leader of a guild with applicants; a newcomer has none.
struct GuildState {
    explicit GuildState(World& world);

    /// The guild of this player, or null.
    Guild* guildOf(int playerId);
    /// The most active first.
    std::vector<Guild*> ranking();
    /// Moves the player into a guild and withdraws their other applications.
    void admit(Guild& guild, const Player& player, Post post);

    std::list<Guild> guilds;
    /// When the player's latest application will be granted.
    int admissionDue = 0;
    std::optional<int> donatedOnDay;
    /// When each task slot is free again.
    std::array<int, 4> slotBusyUntil{};
};

/// The player in their guild.
struct Membership {
    Guild& guild;
    GuildMember& self;
};

/// Answers a request that only members of at least this post may make, and refuses everybody else.
Registry::Handler forMembers(Post lowest, std::function<void(Session&, Membership, Reader&)> handler);

}  // namespace talvero::sandbox
