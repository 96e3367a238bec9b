/*
 * Sells props, one-time gift packs and energy for gold. The listing handlers and the buying
 * handlers read the same tables and price function, so what is shown is what is charged.
 * `ShopState` remembers the packs sold and the drinks bought, which shapes later lists and prices.
 */
#include "sandbox/families/shop.h"

#include <algorithm>

#include <fmt/format.h>

#include "sandbox/session.h"

namespace talvero::sandbox {
namespace {

using namespace content;

// The tables fill these by position, so the order of the fields matters. A former price of 0 means
// that none is given.
struct Offer {
    int id;
    int code;
    int price;
    int formerPrice = 0;
    /// Only a gift pack has contents.
    Rewards contents = {};
};

const std::vector<Offer> kOffers = {
    {1, kSummonStone, 80, 120}, {2, kCultivationPill, 5}, {3, kJuniorPill, 10},  {4, kAdvancedPill, 30, 40},
    {5, kEnergyPotion, 40},     {6, kWheelTicket, 20},    {7, kLadderToken, 15}, {8, kChatHorn, 5},
    {9, kSilverBag, 25},        {10, kBossToken, 50},     {11, kSilverBox, 100}, {12, kGoldenBox, 300, 500},
};

// The ids are what `packsBought` stores, so they must stay unique within this table.
const std::vector<Offer> kPacks = {
    {101, kNoviceGift, 60, 180, {{kJuniorPill, 5}, {kCultivationPill, 20}, {kSilverBag, 2}}},
    {102, kGrowthGift, 280, 0, {{kAdvancedPill, 5}, {kCultivationPill, 60}, {kAntiqueEssence, 1}, {kBookEssence, 1}}},
    {103,
     kVipGift,
     880,
     1680,
     {{kCreatures[27].cardCode(), 1},
      {kAntiques[8].code, 1},
      {kBooks[5].code, 1},
      {kCreatures[33].fragmentCode(), 5},
      {kSummonStone, 10},
      {kGoldenBox, 1}}},
    {104, kFestivalGift, 88, 0, {{kWheelTicket, 5}, {kEnergyPotion, 2}}},
};

// Also keeps the total within an int: 9999 of the dearest offer, at 300, come to 2,999,700.
constexpr int kMostPerPurchase = 9999;
constexpr int kEnergyPerDrink = 60;

// The pointer leads into a constant table and stays valid; it is null for an unknown id.
const Offer* find(const std::vector<Offer>& offers, int id) {
    const auto found = std::ranges::find(offers, id, &Offer::id);
    return found == offers.end() ? nullptr : &*found;
}

// Shared by both lists; the former price is written before the current one.
Writer offerRecord(const Offer& offer) {
    Writer out;
    out.i32(offer.id).i32(offer.formerPrice).i32(offer.price);
    return out.append(iconRecord(offer.code)).utf(kindOf(offer.code).description);
}

void listOffers(Session& session, Reader&) {
    Writer out;
    out.i32(std::ssize(kOffers));
    for (const Offer& offer : kOffers) out.append(offerRecord(offer));
    session.reply(out);
}

void buy(Session& session, Reader& in) {
    const Offer* offer = find(kOffers, in.i32());
    const int count = in.i32();
    // A count below 1 must be stopped here, since it would make the price zero or negative.
    if (!offer || count < 1 || count > kMostPerPurchase) return session.refuse("无法购买");
    if (!session.spend({kGold, offer->price * count})) return;
    session.grant({offer->code, count});
    session.did(Deed::Purchase);
    session.reply();
}

void listPacks(Session& session, Reader&) {
    const auto& bought = session.world.state<ShopState>().packsBought;
    Writer out;
    // Holds because `buyPack` only records ids found in kPacks, so the number announced matches
    // the records the loop writes.
    out.i32(std::ssize(kPacks) - std::ssize(bought));
    for (const Offer& pack : kPacks) {
        if (bought.contains(pack.id)) continue;
        out.append(offerRecord(pack)).i8(std::ssize(pack.contents));
        for (const Reward content : pack.contents) out.append(countedIconRecord(content));
    }
    session.reply(out);
}

void buyPack(Session& session, Reader& in) {
    auto& bought = session.world.state<ShopState>().packsBought;
    const int id = in.i32();
    const Offer* pack = find(kPacks, id);
    // The order of the tests matters: gold is spent last, so an unknown or already sold pack costs
    // nothing.
    const bool sold = pack && !bought.contains(id) && session.spend({kGold, pack->price});
    // Sent for a failed purchase too, with the flag telling the outcome.
    session.reply(Writer().i32(id).flag(sold));
    if (!sold) return;
    // Recorded before the award, so the pack already counts as sold when its contents arrive.
    bought.insert(id);
    session.award(pack->contents);
    session.did(Deed::Purchase);
}

// Each drink raises the next price by 10 gold: 20, 30, 40, and 50 after three.
int energyPrice(World& world) {
    return 20 + 10 * world.state<ShopState>().energyBought;
}

void offerEnergy(Session& session, Reader&) {
    const Kind potion = kindOf(kEnergyPotion);
    Writer out;
    out.i16(potion.image).i8(potion.quality).utf("活力不足，饮一壶仙露再上路吧。").utf(potion.name);
    out.utf(fmt::format("{}金币", energyPrice(session.world)));
    out.utf(fmt::format("立即恢复{}点活力。今日已饮用{}次。", kEnergyPerDrink,
                        session.world.state<ShopState>().energyBought));
    session.reply(out);
}

void buyEnergy(Session& session, Reader&) {
    // The price is taken before the counter rises, so the player pays what `offerEnergy`
    // displayed.
    if (!session.spend({kGold, energyPrice(session.world)})) return;
    ++session.world.state<ShopState>().energyBought;
    session.grant({kEnergy, kEnergyPerDrink});
    session.reply();
}

}  // namespace

void installShop(Registry& registry) {
    registry.on(TYPE_VALUEADD, CMD_SHOP_LIST, listOffers);
    registry.on(TYPE_VALUEADD, CMD_SHOP_BUY, buy);
    registry.on(TYPE_VALUEADD, CMD_GIFT_LIST, listPacks);
    registry.on(TYPE_VALUEADD, CMD_GIFT_BUY, buyPack);
    registry.on(TYPE_VALUEADD, CMD_BUY_ENERGY_TOP, offerEnergy);
    registry.on(TYPE_VALUEADD, CMD_BUY_ENERGY, buyEnergy);
}

}  // namespace talvero::sandbox
