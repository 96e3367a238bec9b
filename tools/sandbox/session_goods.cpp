// The operations of Session that give and take.

#include <algorithm>

#include <fmt/format.h>

#include "sandbox/families/recharge.h"
#include "sandbox/session.h"

namespace talvero::sandbox {
namespace {

// Sent as the first byte of a pack update, so the order of the names is part of the format.
enum Change { kAdd, kUpdate, kDelete };

constexpr int kLevelUpEnergy = 10, kLevelUpGold = 10, kLevelUpSilver = 1000;

// Null means that the code is not kept as a plain number on the player. Experience is one of
// these, which is why grant tests for it first.
int* purse(Player& player, int code) {
    switch (code) {
        case kGold: return &player.gold;
        case kSilver: return &player.silver;
        case kEnergy: return &player.energy;
        default: return nullptr;
    }
}

// Must match a level exactly; 0 tells the client that this level opens nothing.
int featureOpenedAt(int level) {
    return level == kLadderLevel ? 1 : level == kTowerLevel ? 2 : level == kGuildLevel ? 3 : 0;
}

}  // namespace

void Session::pushCreature(const Creature& creature) {
    send(TYPE_PACK, PET_PACKAGE_UPDATE, Writer().i8(kUpdate).append(petRecord(player, creature)));
}

void Session::pushCount(const Item& item) {
    send(TYPE_PACK, CMD_PACKAGE_UPDATE, Writer().i8(kUpdate).i32(item.id).i32(item.count));
}

// Currencies are added without a cap, so energy may exceed maxEnergy(); the refill then waits
// until it has dropped below.
void Session::grant(Reward reward) {
    if (reward.code == kExperience) {
        gainExp(reward.count);
    } else if (int* amount = purse(player, reward.code)) {
        *amount += reward.count;
        pushTopBar();
    } else if (kindOf(reward.code).type == MainType::Creature) {
        for (int i = 0; i < reward.count; ++i) grantCreature(reward.code);
    } else {
        grantItem(reward);
    }
}

void Session::grant(const Rewards& rewards) {
    for (const Reward reward : rewards) grant(reward);
}

void Session::award(const Rewards& rewards) {
    // Granting first puts the pack updates ahead of the award list in the queue.
    grant(rewards);
    showAwards(rewards);
}

// The reference stays valid until the creature is removed, since the player keeps creatures in a
// std::list.
Creature& Session::grantCreature(int code) {
    Creature& creature = world.addCreature(player, code);
    send(TYPE_PACK, PET_PACKAGE_UPDATE, Writer().i8(kAdd).append(petRecord(player, creature)));
    return creature;
}

void Session::grantItem(Reward reward) {
    const auto add = [&](int count) {
        const Item& item = world.addItem(player, reward.code, count);
        send(TYPE_PACK, CMD_PACKAGE_UPDATE, Writer().i8(kAdd).append(itemRecord(player, item)));
    };
    // Wearables have their own level and experience, so they never stack: three books become three
    // items with three messages. Three props added to a stack of two give one update with count 5.
    if (kindOf(reward.code).wearable()) {
        for (int i = 0; i < reward.count; ++i) add(1);
    } else if (Item* stack = player.itemWithCode(reward.code)) {
        stack->count += reward.count;
        pushCount(*stack);
    } else {
        add(reward.count);
    }
}

void Session::gainExp(int amount) {
    player.exp += amount;
    // One grant can bring several levels, each with its own message. From level 1 with no
    // experience, 250 pays 100 and then 140, which leaves level 3 with 10. At kMaxLevel experience
    // just accumulates.
    while (player.level < kMaxLevel && player.exp >= player.maxExp()) {
        // Must precede the level change, because maxExp() depends on the level.
        player.exp -= player.maxExp();
        ++player.level;
        player.energy += kLevelUpEnergy;
        player.gold += kLevelUpGold;
        player.silver += kLevelUpSilver;
        Writer out;
        out.decimal(player.level).decimal(kLevelUpEnergy).i8(player.lineUpPlaces());
        out.i32(kLevelUpGold).i32(kLevelUpSilver).i8(featureOpenedAt(player.level));
        send(TYPE_PLAYER, UPDATE_LIFEXP_LEVELUP, out);
    }
    // Sent once after the loop, so it covers the level-up gifts as well.
    pushTopBar();
}

void Session::grantLineUpExp(int amount) {
    for (Creature& creature : player.creatures) {
        if (creature.slot == kNoSlot) continue;
        const int level = creature.level;
        creature.gainExp(amount);
        // A level-up needs the whole record; otherwise the short experience message is enough.
        if (creature.level != level) {
            pushCreature(creature);  // its attributes have grown too
        } else {
            send(TYPE_PACK, CMD_UPDATE_PET_EXP,
                 Writer().i8(1).i32(creature.id).decimal(creature.exp).decimal(creature.maxExp()).i16(level));
        }
    }
}

bool Session::spend(Reward cost) {
    // A negative cost is turned away like a shortage, as subtracting it would add to the balance.
    if (cost.count < 0 || player.countOf(cost.code) < cost.count) {
        reportShortage(cost.code);
        return false;
    }
    if (int* amount = purse(player, cost.code)) {
        *amount -= cost.count;
        pushTopBar();
        // Reported after the deduction, so the hooks see the new balance.
        if (cost.code == kGold) did(Deed::GoldSpent, cost.count);
    } else if (const Item* stack = player.itemWithCode(cost.code)) {
        removeItem(stack->id, cost.count);
    }
    return true;
}

// Gold and energy lead to a way of getting more, not to a plain prompt. The energy dialog's left
// button sends the purchase request, while the right one keeps -1 and only closes it.
void Session::reportShortage(int code) {
    if (code == kGold) {
        send(TYPE_VALUEADD, CMD_VCOIN_TOP, firstRechargeRecord(world));
    } else if (code == kEnergy) {
        dialog({.text = "活力不足，是否购买活力？",
                .leftLabel = "购买",
                .rightLabel = "取消",
                .leftCommand = dialogCommand(TYPE_VALUEADD, CMD_BUY_ENERGY_TOP)});
    } else {
        refuse(fmt::format("{}不足", kindOf(code).name));
    }
}

void Session::removeItem(int itemId, int count) {
    Item* item = player.item(itemId);
    if (!item) return;
    item->count -= count;
    // What is left decides the message: taking 2 from 5 updates the count to 3, while taking 2 or
    // more from 2 deletes the item.
    if (item->count > 0) return pushCount(*item);
    std::erase_if(player.items, [=](const Item& each) { return each.id == itemId; });
    send(TYPE_PACK, CMD_PACKAGE_UPDATE, Writer().i8(kDelete).i32(itemId));
}

void Session::removeCreature(int creatureId) {
    const Creature* creature = player.creature(creatureId);
    if (!creature) return;
    // Read before the erase below, which destroys the creature. The empty text clears the wearer's
    // name on each item.
    for (const int worn : {creature->antiqueId, creature->bookId}) {
        if (worn != 0) send(TYPE_PACK, CMD_ITEM_UPDATEBINADNAME, Writer().i32(worn).utf(""));
    }
    std::erase_if(player.creatures, [=](const Creature& each) { return each.id == creatureId; });
    send(TYPE_PACK, PET_PACKAGE_UPDATE, Writer().i8(kDelete).i32(creatureId));
}

}  // namespace talvero::sandbox
