/*
 * Turns paid orders into gold, VIP levels and first recharge gifts, and lists the amounts and
 * levels on request. The total in `RechargeState` ties these together: `credit` raises it, and the
 * records derive from it what is still open or missing. `credit` is not a request handler but is
 * called through the registry's `orderPaid` list.
 */
#include "sandbox/families/recharge.h"

#include <algorithm>

#include <fmt/format.h>

#include "sandbox/session.h"

namespace talvero::sandbox {
namespace {

struct Amount {
    int yuan;
    int bonusPercent;
};
constexpr Amount kAmounts[] = {{6, 0}, {30, 5}, {68, 8}, {128, 10}, {328, 15}, {648, 20}, {1000, 25}};
constexpr int kGoldPerYuan = 10;

constexpr int kFirstSilver = 100'000;
const Rewards kFirstGifts = {{content::kCreatures[21].cardCode()}, {content::kAntiques[8].code}};

/// The gold to recharge for VIP 1, 2, ...
constexpr int kVipGold[] = {60, 300, 1'000, 2'000, 5'000, 10'000, 20'000, 30'000, 50'000, 100'000, 200'000};
constexpr int kTopVip = std::ssize(kVipGold);

Writer vipStanding(Session& session) {
    const int level = session.player.vip;
    const int recharged = session.world.state<RechargeState>().recharged;
    // The current level is also the index of the next threshold. At VIP 1 with 100 gold recharged,
    // kVipGold[1] - 100 leaves 200; at the top level it is 0.
    return Writer().i32(level).i32(level < kTopVip ? kVipGold[level] - recharged : 0);
}

// Needs a level from 1 to kTopVip, as level - 1 is the index. Each `$` starts a new clause. Level
// 3 gives 5 drinks, 3 more ladder fights and 15% more silver.
std::string privileges(int level) {
    std::string lines = fmt::format("累计充值{}金币即可享受$每日可饮用活力仙露{}次$天梯挑战次数增加{}次",
                                    kVipGold[level - 1], 2 + level, level);
    if (level >= 3) lines += fmt::format("$关卡掉落的银币增加{}%", 5 * level);
    if (level >= 6) lines += "$可购买贵宾礼包，并在世界频道拥有醒目的贵宾名号";
    return lines;
}

void listVipLevels(Session& session, Reader&) {
    Writer out = vipStanding(session);
    out.i32(kTopVip);
    for (int level = 1; level <= kTopVip; ++level) out.i32(level).utf(privileges(level));
    session.reply(out);
}

void listAmounts(Session& session, Reader&) {
    Writer out = firstRechargeRecord(session.world);
    out.i32(std::ssize(kAmounts));
    for (int id = 0; const Amount amount : kAmounts) out.i32(++id).i32(amount.yuan).i32(amount.bonusPercent);
    session.reply(out);
}

void credit(Session& session, int yuan) {
    auto& state = session.world.state<RechargeState>();
    const int gold = yuan * kGoldPerYuan;
    // Must be read before the total grows, or it would never be true.
    const bool first = state.recharged == 0;
    const Amount* offered = std::ranges::find(kAmounts, yuan, &Amount::yuan);
    // The first recharge doubles the gold in place of the listed bonus; an unlisted amount has
    // none. 30 yuan give 600 gold the first time and 315 later.
    const int bonusPercent = first ? 100 : offered == std::end(kAmounts) ? 0 : offered->bonusPercent;

    state.recharged += gold;
    session.grant({kGold, gold + gold * bonusPercent / 100});
    // Counts the thresholds reached: exactly 300 gold passes 60 and 300 and makes VIP 2.
    session.player.vip = static_cast<int>(std::ranges::upper_bound(kVipGold, state.recharged) - kVipGold);
    session.send(TYPE_ACTION, CMD_ACTION_VIEW_VIP_UPDATE, vipStanding(session));
    if (first) {
        session.grant({kSilver, kFirstSilver});
        session.grant(kFirstGifts);
    }
    session.did(Deed::GoldRecharged, gold);
}

}  // namespace

// A player who starts with a VIP level is taken to have just reached its threshold, so the next
// order cannot lower the level or count as the first.
RechargeState::RechargeState(World& world) : recharged(world.player.vip > 0 ? kVipGold[world.player.vip - 1] : 0) {}

Writer firstRechargeRecord(World& world) {
    Writer out;
    out.flag(world.state<RechargeState>().recharged == 0).i8(std::ssize(kFirstGifts));
    for (const Reward gift : kFirstGifts) out.append(iconRecord(gift.code));
    return out.i32(kFirstSilver);
}

void installRecharge(Registry& registry) {
    registry.on(TYPE_VALUEADD, CMD_VIEW_CHARGE, listAmounts);
    registry.on(TYPE_ACTION, CMD_ACTION_VIEW_VIP, listVipLevels);
    registry.orderPaid.push_back(credit);
}

}  // namespace talvero::sandbox
