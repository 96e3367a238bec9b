// Donations, the guild shop and guild tasks.

#include <algorithm>

#include <fmt/format.h>

#include "sandbox/guilds.h"
#include "sandbox/session.h"

namespace talvero::sandbox {
namespace {

constexpr int kSecondsPerDay = 24 * 3600;

// A donation has no id: donate takes its place in kDonations, from 0, so reordering the table
// changes what a request pays for.
struct Donation {
    Reward cost;
    /// Both the member's contribution and the guild's activity.
    int points;
};
constexpr Donation kDonations[] = {{{kSilver, 10'000}, 50}, {{kGold, 20}, 120}, {{kGold, 200}, 800}};

// One shop entry. `price` is in contribution per unit, and buy looks entries up by `id`, so their
// order in the table is free.
struct Offer {
    int id;
    int code;
    int price;
};
constexpr Offer kOffers[] = {
    {1, content::kCultivationPill, 5},
    {2, content::kAdvancedPill, 30},
    {3, content::kEnergyPotion, 50},
    {4, content::kCreatures[22].fragmentCode(), 100},
    {5, content::kSilverBox, 150},
    {6, content::kBookEssence, 400},
    {7, content::kCreatures[16].cardCode(), 1500},
};

// `seconds` is how long the task keeps its slot busy. `exp` does not wait for that time: dispatch
// gives it to the creature at once.
struct Task {
    int id;
    const char* name;
    Reward fee;
    int seconds;
    int exp;
    int guildLevel;
};
constexpr Task kTasks[] = {
    {1, "巡山护林", {kSilver, 1000}, 75, 200, 1},       {2, "护送商队", {kSilver, 5000}, 1800, 900, 1},
    {3, "寻访灵药", {kGold, 20}, 3600, 2400, 2},        {4, "清剿妖巢", {kGold, 50}, 2 * 3600, 6000, 4},
    {5, "镇守边关", {kGold, 100}, 4 * 3600, 13'000, 6}, {6, "远征北冥", {kGold, 200}, 8 * 3600, 30'000, 8},
};
/// The guild level that opens each task slot.
constexpr int kSlotLevels[] = {1, 1, 3, 6};

void listDonations(Session& session, Membership, Reader&) {
    Writer out;
    out.i32(std::ssize(kDonations));
    for (const auto& [cost, points] : kDonations) {
        out.utf(fmt::format("捐献{}{}，获得{}点贡献值和活跃度", cost.count, kindOf(cost.code).name, points));
    }
    session.reply(out);
}

void donate(Session& session, Membership own, Reader& in) {
    const int choice = in.i32();
    // Days are counted on the world's clock, so a new one begins at each multiple of 86,400
    // seconds: at 90,000 seconds `today` is 1.
    const int today = session.world.now / kSecondsPerDay;
    auto& donatedOnDay = session.world.state<GuildState>().donatedOnDay;
    if (choice < 0 || choice >= std::ssize(kDonations)) return session.refuse("没有这种捐献");
    if (donatedOnDay == today) return session.refuse("今天已经捐献过了");
    const auto& [cost, points] = kDonations[choice];
    // Payment is the last check. If it fails, the day is not marked as used and the member can
    // still donate today.
    if (!session.spend(cost)) return;

    donatedOnDay = today;
    // The same points go to both sides: 20 gold adds 120 to the member's contribution and 120 to
    // the guild's activity.
    own.self.contribution += points;
    own.guild.activity += points;
    own.guild.record(fmt::format("{} 捐献了{}{}", session.player.name, cost.count, kindOf(cost.code).name));
    session.reply();
    session.notice(fmt::format("捐献成功，贡献值 +{}", points));
    session.did(Deed::Donation);
}

void listOffers(Session& session, Membership own, Reader&) {
    Writer out;
    out.i32(std::ssize(kOffers));
    for (const Offer& offer : kOffers) {
        out.i32(offer.id).i32(offer.price).append(iconRecord(offer.code)).utf(kindOf(offer.code).description);
    }
    // The balance follows the offers, so the client gets prices and the means to pay them in one
    // reply.
    session.reply(out.i32(own.self.contribution));
}

void buy(Session& session, Membership own, Reader& in) {
    // The id has to be read before the count, as the two follow each other in the request. An
    // unknown id yields the end of the table, which must not be dereferenced before the check
    // below.
    const auto* offer = std::ranges::find(kOffers, in.i32(), &Offer::id);
    const int count = in.i32();
    if (offer == std::end(kOffers) || count < 1) return session.refuse("没有这件商品");
    // Dividing avoids the overflow that `count * price` could have with a huge count. With 100
    // contribution and a price of 30 the limit is 3, so 3 units pass and cost 90, while 4 are
    // refused.
    if (count > own.self.contribution / offer->price) return session.refuse("贡献值不足");
    own.self.contribution -= count * offer->price;
    session.reply(Writer().i32(own.self.contribution));
    session.award({{offer->code, count}});
}

void listTasks(Session& session, Membership own, Reader&) {
    // slotBusyUntil is indexed in step with kSlotLevels, so it needs an entry for each slot level.
    const auto& busyUntil = session.world.state<GuildState>().slotBusyUntil;
    const int level = own.guild.level();
    Writer out;
    out.utf(fmt::format("{}的派遣队列", own.guild.name)).utf("空闲").i32(std::ssize(kSlotLevels));
    for (std::size_t slot = 0; slot < std::size(kSlotLevels); ++slot) {
        const bool open = level >= kSlotLevels[slot];
        out.i32(static_cast<int>(slot) + 1).utf(open ? "冷却完毕" : fmt::format("公会{}级开启", kSlotLevels[slot]));
        // A slot whose time has passed would give a negative remainder, so it is reported as 0
        // seconds left.
        out.flag(open).decimal(std::max(0, busyUntil[slot] - session.world.now));
    }
    out.i32(std::ssize(kTasks));
    for (const Task& task : kTasks) {
        // The fee's currency is sent as 1 for silver and 2 for anything else, which in kTasks is
        // gold.
        out.i32(task.id).utf(task.name).i32(task.fee.code == kSilver ? 1 : 2).i32(task.fee.count);
        out.i32(task.seconds).i32(task.exp).flag(level >= task.guildLevel);
        out.utf(fmt::format("公会{}级开启", task.guildLevel));
    }
    session.reply(out);
}

/// The time until which a slot that is free now is busy, or null.
int* freeSlot(Session& session, int guildLevel) {
    auto& busyUntil = session.world.state<GuildState>().slotBusyUntil;
    // Takes the first slot that is both open and idle. At guild level 3 the first three slots
    // qualify and the fourth, which needs level 6, is passed over even if idle. A slot is free
    // again in the very second its time runs out.
    for (std::size_t slot = 0; slot < std::size(kSlotLevels); ++slot) {
        if (guildLevel >= kSlotLevels[slot] && busyUntil[slot] <= session.world.now) return &busyUntil[slot];
    }
    return nullptr;
}

void dispatch(Session& session, Membership own, Reader& in) {
    const auto* task = std::ranges::find(kTasks, in.i32(), &Task::id);
    Creature* creature = session.player.creature(in.i32());
    // Looked up early but tested late, so that a locked task or a missing creature is reported
    // before a lack of slots. The pointer leads into GuildState, and writing through it below is
    // what occupies the slot.
    int* busyUntil = freeSlot(session, own.guild.level());
    if (task == std::end(kTasks) || own.guild.level() < task->guildLevel) return session.refuse("任务尚未开启");
    if (!creature) return session.refuse("没有这只契兽");
    // A player of level 10 can send creatures up to level 30. The check uses the level before the
    // task's experience is added.
    if (creature->level > 3 * session.player.level) return session.refuse("契兽等级已超过阅历等级的3倍");
    if (!busyUntil) return session.refuse("没有空闲的派遣队列");
    if (!session.spend(task->fee)) return;

    // Kept because gainExp may change the level, and the reply shows both the old and the new one.
    const int levelBefore = creature->level;
    creature->gainExp(task->exp);
    *busyUntil = session.world.now + task->seconds;
    session.pushCreature(*creature);
    Writer out;
    out.i32(creature->image).utf(creature->name).i32(levelBefore).i32(creature->level);
    session.reply(out.i32(task->exp).i32(task->seconds));
}

}  // namespace

void installGuildEconomy(Registry& registry) {
    registry.on(TYPE_CLAN, C_CLAN_VIEW_CLANPOINT, forMembers(Post::Member, listDonations));
    registry.on(TYPE_CLAN, C_CLAN_DONATE, forMembers(Post::Member, donate));
    registry.on(TYPE_CLAN, C_CLAN_POINT_LIST, forMembers(Post::Member, listOffers));
    registry.on(TYPE_CLAN, C_CLAN_POINT_BUY, forMembers(Post::Member, buy));
    registry.on(TYPE_CLAN, C_CLAN_TASK_LIST, forMembers(Post::Member, listTasks));
    // Dispatching is the whole task: experience is paid here and the slot frees itself as time
    // passes, so no handler for a later completion is needed.
    registry.on(TYPE_CLAN, C_CLAN_TASK_FINISH, forMembers(Post::Member, dispatch));
}

}  // namespace talvero::sandbox
