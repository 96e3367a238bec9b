/*
 * Answers requests about what the player holds: selling, locking and using things, and turning
 * fragments into creatures, potential or better fragments. A handler reads ids from the request,
 * checks them against the player, spends, and only then grants and replies. That order matters,
 * because a refusal must leave the pack as it was. No state is kept here between requests; it
 * lives in the session's player.
 */
#include <algorithm>
#include <map>

#include "sandbox/session.h"

namespace talvero::sandbox {
namespace {

constexpr int kMaxBatch = 20;
constexpr int kComposeCount = 6;

/// Takes the thing out of the pack and gives its price; 0 when it is not for sale.
int sellCreature(Session& session, int id) {
    const Creature* creature = session.player.creature(id);
    // The main creature, locked ones and those placed in a slot stay. The 0 returned here adds
    // nothing to the sum in `sell`.
    if (!creature || creature->isMain || creature->locked || creature->slot != kNoSlot) return 0;
    // The price is read first, because the pointer must not be used once the creature has been
    // removed.
    const int price = kindOf(creature->code).price();
    session.removeCreature(id);
    return price;
}

int sellItem(Session& session, int id) {
    const Item* item = session.player.item(id);
    // Only wearable things that are neither locked nor worn by a creature can go.
    if (!item || !item->kind().wearable() || item->locked || session.player.wearerOf(id)) return 0;
    const int price = item->kind().price();
    session.removeItem(id);
    return price;
}

// One leading byte sets the type for the whole batch. An id that cannot be sold is passed over and
// the others still sell; the reply carries the player's new total, not the proceeds.
void sell(Session& session, Reader& in) {
    const bool creatures = in.i8() == static_cast<int>(MainType::Creature);
    // The loop also ends with the input, so a count larger than the list of ids does no harm.
    for (int left = in.i32(); left > 0 && !in.atEnd(); --left) {
        session.player.silver += (creatures ? sellCreature : sellItem)(session, in.i32());
    }
    session.reply(Writer().i32(session.player.silver));
}

void lock(Session& session, Reader& in) {
    Item* item = session.player.item(in.i32());
    if (!item) return session.refuse("物品不存在");
    item->locked = in.flag();
    session.reply(Writer().i32(item->id).flag(item->locked));
}

/// Takes both, or neither.
bool spendFragments(Session& session, Reward fragments, int silver) {
    // The fragments are counted before any silver is touched. If the silver then falls short, the
    // && stops before the fragments are spent, so neither payment is made alone.
    if (session.player.countOf(fragments.code) >= fragments.count) {
        return session.spend({kSilver, silver}) && session.spend(fragments);
    }
    session.refuse("碎片不足");
    return false;
}

// An unknown id gives a default Kind instead of null, so callers go straight on to its type or
// code.
Kind kindOfStack(Session& session, int id) {
    const Item* stack = session.player.item(id);
    return stack ? stack->kind() : Kind{};
}

void summonFromFragments(Session& session, Reader& in) {
    const Kind kind = kindOfStack(session, in.i32());
    if (kind.type != MainType::Fragment) return session.refuse("碎片不足");
    if (!spendFragments(session, {kind.code, kind.summonCount()}, kind.summonSilver())) return;
    session.grantCreature(kind.creature->cardCode());
    session.reply(Writer().i32(session.player.silver));
    session.did(Deed::Summon);
}

void breakThrough(Session& session, Reader& in) {
    const Kind kind = kindOfStack(session, in.i32());
    if (kind.type != MainType::Fragment) return session.refuse("碎片不足");
    Creature* creature = session.player.creatureWithCode(kind.creature->cardCode());
    // Checked before spending, or the fragments would be gone with no creature to raise.
    if (!creature) return session.refuse("尚未拥有该契兽");
    if (!spendFragments(session, {kind.code, kind.breakthroughCount()}, kind.breakthroughSilver())) return;
    ++creature->potential;
    session.pushCreature(*creature);
    session.reply(Writer().i32(creature->id).i16(creature->potential).i32(session.player.silver));
    session.notice("突破成功，潜力等级提升");
}

// The record is built from a fresh creature of that code, so the player need not own one.
void describeCreature(Session& session, Reader& in) {
    const int code = in.i32();
    if (kindOf(code).type != MainType::Creature) return session.refuse("没有这种契兽");
    session.reply(petRecord(session.player, Creature::of(code)));
}

// The request is a list of code and count pairs. A code named twice keeps its last count: A 3 and
// A 3 make 3, not 6, and are refused.
void compose(Session& session, Reader& in) {
    std::map<int, int> groups;
    for (int left = in.i32(); left > 0 && !in.atEnd(); --left) {
        const int code = in.i32();
        // With each count held between 0 and 6, a negative one cannot offset a larger one in the
        // total.
        groups[code] = std::clamp(in.i32(), 0, kComposeCount);
    }
    // The first group sets the quality that the others must match. An empty request gets 0 here
    // and is refused below, since its total of 0 is not 6.
    const int star = groups.empty() ? 0 : kindOf(groups.begin()->first).quality;
    int usable = 0;
    for (const auto& [code, count] : groups) {
        const Kind kind = kindOf(code);
        if (kind.type != MainType::Fragment || kind.quality != star || session.player.countOf(code) < count) {
            return session.refuse("碎片不足");
        }
        usable += count;
    }
    // This must come before the price lookup, which uses star - 1 as index. Six fragments of
    // quality 3 cost kComposeSilver[2] and give a fragment of quality 4.
    if (usable != kComposeCount || star > std::ssize(kComposeSilver)) return session.refuse("需要6个同品质的碎片");
    if (!session.spend({kSilver, kComposeSilver[star - 1]})) return;
    for (const auto& [code, count] : groups) session.removeItem(session.player.itemWithCode(code)->id, count);
    const Reward result{session.world.randomCreature(star + 1, star + 1).fragmentCode()};
    session.grant(result);
    session.reply(codeFirstIconRecord(result));
}

/// An antique, a book or a few fragments of about this quality.
Reward treasure(World& world, int quality) {
    if (world.random.chance(50)) return {world.randomCreature(quality - 1, quality).fragmentCode(), 3};
    std::vector<int> codes;
    // Takes the given quality and the one below: a box of quality 4 can yield antiques and books
    // of 3 or 4.
    const auto collect = [&](const content::Item& item) {
        if (item.quality == quality || item.quality == quality - 1) codes.push_back(item.code);
    };
    std::ranges::for_each(content::kAntiques, collect);
    std::ranges::for_each(content::kBooks, collect);
    return {world.random.pick(codes)};
}

/// Nothing for a prop that is used elsewhere.
Rewards contentsOf(World& world, int code) {
    using namespace content;
    // Random contents are rolled anew at each call, so two silver bags opened together may differ.
    // The silver bag gives whole thousands, the gold bag whole tens.
    switch (code) {
        case kEnergyPotion: return {{kEnergy, 20}};
        case kSilverBag: return {{kSilver, 1000 * world.random.between(2, 8)}};
        case kGoldBag: return {{kGold, 10 * world.random.between(5, 15)}};
        case kLuckySachet:
        case kWoodenBox:
        case kSilverBox:
        case kGoldenBox: return {treasure(world, kindOf(code).quality)};
        case kNoviceGift: return {{kSilver, 5000}, {kEnergyPotion, 2}, {kCreatures[7].fragmentCode(), 10}};
        case kGrowthGift: return {{kSilver, 10'000}, {kCultivationPill, 20}, {kJuniorPill, 3}, {kExperience, 50}};
        case kVipGift: return {{kGold, 200}, {kSummonStone, 10}, {world.randomCreature(4, 5).cardCode()}};
        case kFestivalGift: return {{kGold, 88}, {kSilver, 8888}};
        default: return {};
    }
}

// Adds up rewards with the same code, so twenty energy potions become one entry of 400 energy
// rather than twenty of 20.
void mergeInto(Rewards& total, const Rewards& more) {
    for (const Reward reward : more) {
        const auto same = std::ranges::find(total, reward.code, &Reward::code);
        if (same == total.end()) {
            total.push_back(reward);
        } else {
            same->count += reward.count;
        }
    }
}

// The first byte tells the reader what follows: 1 for gold and 2 for silver carry just the amount,
// 3 adds an icon, its code's record and a description.
Writer singleAwardRecord(Reward reward) {
    if (reward.code == kGold) return Writer().i8(1).i32(reward.count);
    if (reward.code == kSilver) return Writer().i8(2).i32(reward.count);
    return Writer().i8(3).i32(reward.count).append(iconRecord(reward.code)).utf(kindOf(reward.code).description);
}

void use(Session& session, Reader& in) {
    const int code = kindOfStack(session, in.i32()).code;
    // A count after the id marks a batch, even when that count is 1.
    const bool batch = !in.atEnd();
    // A request for 50 uses 20, and one for 0 uses 1.
    const int count = batch ? std::clamp(in.i32(), 1, kMaxBatch) : 1;
    Rewards rewards;
    // Contents are rolled before the prop is spent, so a prop without any is refused and stays in
    // the pack.
    for (int i = 0; i < count; ++i) mergeInto(rewards, contentsOf(session.world, code));
    if (rewards.empty()) return session.refuse("请前往对应的功能中使用");
    if (!session.spend({code, count})) return;
    session.reply();
    // The box message has room for one reward, so batches and mixed contents go through `award`
    // instead.
    if (batch || rewards.size() > 1) return session.award(rewards);
    session.grant(rewards);
    session.send(TYPE_PACK, CMD_OPEN_BOX_AWARD_INFO, singleAwardRecord(rewards[0]));
}

}  // namespace

void installPack(Registry& registry) {
    registry.on(TYPE_PACK, CMD_SELL_ITEM, sell);
    registry.on(TYPE_PACK, CMD_ITEM_CALL, summonFromFragments);
    registry.on(TYPE_PACK, CMD_ITEM_QIAN, breakThrough);
    registry.on(TYPE_PACK, CMD_ITEM_LOCK, lock);
    registry.on(TYPE_PACK, CMD_PET_INFO, describeCreature);
    registry.on(TYPE_PACK, CMD_PACKAGE_USE, use);
    registry.on(TYPE_REFINE, CHIP_CHANGE, compose);
}

}  // namespace talvero::sandbox
