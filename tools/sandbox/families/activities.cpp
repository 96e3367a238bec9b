/*
 * Answers the client's requests about events: the list of activities, the reward tiers of an
 * activity, and the claim of a tier. Two constant tables drive it: kActivities holds what is
 * shown, kTiers holds what can be earned, and a handle joins them. A listener on deedDone sums up
 * the player's deeds in ActivityState. progressOf turns these sums, or the player's level, into
 * progress, which both the listing and the claim compare with what a tier needs. ActivityState
 * also remembers the claimed tiers, so a claim changes the next listing.
 */
#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "sandbox/session.h"

namespace talvero::sandbox {
namespace {

using namespace content;

struct Activity {
    /// What a tap on it does; the banner's number is one more.
    int handle;
    const char* name;
    const char* content;
    const char* period;
};

constexpr int kGrowth = 6, kRecharging = 7, kSpending = 8, kShopping = 10, kNewcomer = 11;
constexpr const char* kAlways = "长期开放";
constexpr const char* kOpeningWeek = "开服后七日内";

// The order of the rows is the order on screen, because listActivities numbers them from 1 as it
// goes. Every handle that a tier listing uses needs a row here, since activityOf does not check
// its search.
constexpr Activity kActivities[] = {
    {kGrowth, "冲级有礼", "阅历每上一层，便有一份厚礼相赠。", kAlways},
    {4, "幸运转盘", "转动转盘，珍宝契兽随缘而来。", kAlways},
    {3, "每日登录", "每日登录都可翻牌领奖，连续登录的天数越多，可翻的牌也越多。", kAlways},
    {kRecharging, "累计充值", "活动期间累计充值达到指定金额，即可领取奖励。", kOpeningWeek},
    {kSpending, "消费返利", "活动期间累计消费金币，即可领取奖励。", kOpeningWeek},
    {kShopping, "商城常客", "常来商城看看，掌柜另有谢礼。", kOpeningWeek},
    {kNewcomer, "旅人之礼", "每位来到岚珀的旅人，都可领取一份见面礼。", kAlways},
    {9, "唤灵盛典", "唤灵台灵气正盛，正是缔结契约的好时候。", kOpeningWeek},
    {1, "勇闯通天塔", "塔中妖王苏醒，登塔可得星石，兑换稀世珍宝。", kAlways},
    {2, "天梯争锋", "与各路旅人一较高下，名次越高，积分越多。", kAlways},
    {5, "每日历练", "完成每日任务，可得银币与丹药。", kAlways},
    {0, "开服公告", "欢迎来到岚珀纪。愿你与契兽一路同行，看尽山海。", kOpeningWeek},
};

// `handle` names the activity the tier belongs to, and `needed` is compared with progressOf for
// that handle. A claim carries nothing but `id`, so ids must stay unique over all activities, not
// just within one.
struct Tier {
    int id;
    int handle;
    int needed;
    Rewards rewards;
};

const std::vector<Tier> kTiers = {
    {61, kGrowth, 5, {{kSilver, 5000}, {kCultivationPill, 10}}},
    {62, kGrowth, 20, {{kGold, 100}, {kSummonStone, 3}, {kAdvancedPill, 2}}},
    {63, kGrowth, 40, {{kGold, 200}, {kCreatures[24].fragmentCode(), 10}}},
    {64, kGrowth, 60, {{kGold, 500}, {kCreatures[32].cardCode()}, {kGoldenBox}}},
    {71, kRecharging, 300, {{kSummonStone, 5}, {kWheelTicket, 5}}},
    {72, kRecharging, 1280, {{kAntiques[9].code}, {kBooks[5].code}}},
    {73, kRecharging, 6480, {{kCreatures[35].cardCode()}, {kGoldenBox, 3}}},
    {81, kSpending, 100, {{kSilverBag, 3}}},
    {82, kSpending, 1000, {{kSilverBox, 2}, {kEnergyPotion, 3}}},
    {83, kSpending, 5000, {{kCreatures[29].cardCode()}}},
    {101, kShopping, 1, {{kChatHorn, 3}}},
    {102, kShopping, 5, {{kWheelTicket, 3}, {kWoodenBox, 2}}},
    {111, kNewcomer, 1, {{kNoviceGift}, {kWheelTicket, 2}}},
    {112, kNewcomer, 10, {{kGrowthGift}, {kGold, 50}}},
};

// Kept in the world's state. `deeds` holds running totals for every kind of deed, and `claimed`
// holds tier ids.
struct ActivityState {
    std::map<Deed, int> deeds;
    std::set<int> claimed;
};

struct Progress {
    /// "累计充值", and its unit.
    const char* what;
    const char* unit;
    int reached;
};

// Growth and newcomer tiers both fall to the default and go by the player's level; the others read
// a deed total. Indexing the map creates a missing total as 0, which is why `deeds` is taken as a
// mutable reference.
Progress progressOf(Session& session, int handle) {
    auto& deeds = session.world.state<ActivityState>().deeds;
    switch (handle) {
        case kRecharging: return {"累计充值", "金币", deeds[Deed::GoldRecharged]};
        case kSpending: return {"累计消费", "金币", deeds[Deed::GoldSpent]};
        case kShopping: return {"累计购买", "次", deeds[Deed::Purchase]};
        default: return {"阅历达到", "级", session.player.level};
    }
}

// The handle must be in kActivities: the search result is dereferenced without a test against the
// end.
const Activity& activityOf(int handle) {
    return *std::ranges::find(kActivities, handle, &Activity::handle);
}

// Writes the tiers of one activity, preceded by their count, as the shared tail of listTiers and
// listConsumptionTiers. The order and width of the fields are the message format, so a change here
// affects both.
Writer tierRecords(Session& session, int handle) {
    const auto& claimed = session.world.state<ActivityState>().claimed;
    const Progress progress = progressOf(session, handle);
    Writer out;
    // The count goes out before the tiers, so it has to use the same condition as the `continue`
    // below.
    out.i32(std::ranges::count(kTiers, handle, &Tier::handle));
    for (const Tier& tier : kTiers) {
        if (tier.handle != handle) continue;
        // The growth listing differs from the others in two places: its reward count is an i32
        // instead of an i8, and each of its tiers repeats the handle after the id.
        handle == kGrowth ? out.i32(std::ssize(tier.rewards)) : out.i8(std::ssize(tier.rewards));
        for (const Reward reward : tier.rewards) out.append(countedIconRecord(reward));
        out.i32(tier.id);
        if (handle == kGrowth) out.i32(handle);
        // First whether the tier is still unclaimed, then whether it is reached. A tier can be
        // claimed when both are true.
        out.flag(!claimed.contains(tier.id)).flag(progress.reached >= tier.needed);
        // For tier 71 this gives 累计充值300金币, and for tier 61 阅历达到5级.
        out.utf(fmt::format("{}{}{}", progress.what, tier.needed, progress.unit));
    }
    return out;
}

void listActivities(Session& session, Reader&) {
    Writer out;
    out.i32(std::ssize(kActivities));
    for (int id = 0; const Activity& activity : kActivities) {
        out.i32(++id).utf(activity.name).utf(activity.content);
        out.i32(activity.handle + 1).i32(activity.handle).utf(activity.period);
    }
    session.reply(out);
}

void listTiers(Session& session, int handle) {
    const Activity& activity = activityOf(handle);
    session.reply(
        Writer().utf(activity.name).utf(activity.content).utf(activity.period).append(tierRecords(session, handle)));
}

void listConsumptionTiers(Session& session, Reader& in) {
    // The client names these activities by a kind from 1 to 3, which is the position here plus
    // one: kind 2 is kSpending. A kind outside that range is answered with a lone false.
    constexpr int kHandles[] = {kRecharging, kSpending, kShopping};
    const int kind = in.i32();
    if (kind < 1 || kind > std::ssize(kHandles)) return session.reply(Writer().flag(false));
    const Activity& activity = activityOf(kHandles[kind - 1]);
    const Progress progress = progressOf(session, activity.handle);
    Writer out;
    out.flag(true).utf(activity.name).i32(kind).utf(activity.content).utf(activity.period);
    out.utf(fmt::format("您已{}{}{}", progress.what, progress.reached, progress.unit));
    session.reply(out.append(tierRecords(session, activity.handle)));
}

// Serves all three claim requests, because the tier id alone leads to its activity and so to the
// right progress.
void claim(Session& session, Reader& in) {
    const auto tier = std::ranges::find(kTiers, in.i32(), &Tier::id);
    // The test against the end must come first, as the second half dereferences the tier.
    if (tier == kTiers.end() || progressOf(session, tier->handle).reached < tier->needed) {
        return session.refuse("尚未达成");
    }
    // The insertion both tests and marks the tier: `second` is false when the id was already
    // there. It happens before the award, so repeating a claim cannot pay twice, and after the
    // progress test, so a refused early claim leaves the tier open.
    if (!session.world.state<ActivityState>().claimed.insert(tier->id).second) return session.refuse("已经领取过了");
    session.reply(Writer().i32(tier->id));
    session.award(tier->rewards);
}

}  // namespace

void installActivities(Registry& registry) {
    registry.on(TYPE_ACTION, CMD_ACTION_VIEW_MESSAGE, listActivities);
    registry.on(TYPE_ACTION, CMD_ACTION_VIEW_CONTENT, [](Session& session, Reader&) { listTiers(session, kGrowth); });
    registry.on(TYPE_ACTION, CMD_ACTION_VIEW_REGIST_AWARD,
                [](Session& session, Reader&) { listTiers(session, kNewcomer); });
    registry.on(TYPE_ACTION, CMD_ACTION_CONSUME_VIEW_CONTENT, listConsumptionTiers);
    for (const int sub : {CMD_ACTION_GET_AWARD, CMD_ACTION_CONSUME_GET_AWARD, CMD_ACTION_CHOOSE_REGIST_AWARD}) {
        registry.on(TYPE_ACTION, sub, claim);
    }
    // Adds up every deed, including kinds that no activity reads. For example, recharges of 100
    // and 200 bring GoldRecharged to 300, which reaches tier 71.
    registry.deedDone.push_back(
        [](Session& session, Deed deed, int amount) { session.world.state<ActivityState>().deeds[deed] += amount; });
}

}  // namespace talvero::sandbox
