#pragma once

#include <list>
#include <string>
#include <vector>

#include "sandbox/catalogue.h"

namespace talvero::sandbox {

constexpr int kLineUpSlots = 6;
constexpr int kNoSlot = -1;
constexpr int kMaxLevel = 99;
constexpr int kResonancePartners = 3;

struct Stats {
    int life = 0;
    int energy = 0;
    int force = 0;
    int intelligence = 0;

    int power() const { return life / 5 + energy + 2 * (force + intelligence); }
};

/// A stack of props or fragments, or a single antique or book.
struct Item {
    int id = 0;
    int code = 0;
    int count = 1;
    int level = 1;
    int exp = 0;
    bool locked = false;

    Kind kind() const { return kindOf(code); }
    int maxExp() const { return 50 * level; }
    /// The force that an antique adds; a book adds five times as much life.
    int bonus() const { return kind().quality * (8 + 2 * level); }
    std::string effect() const;
    void gainExp(int amount);
};

struct Creature {
    int id = 0;
    int code = 0;
    /// "title·name", or the player's name for the main creature.
    std::string name;
    int image = 0;
    int quality = 1;
    int career = 0;
    bool isMain = false;
    int level = 1;
    int exp = 0;
    int potential = 0;
    /// 0 to 2 are the top row of the line-up, 3 to 5 the bottom row.
    int slot = kNoSlot;
    bool locked = false;
    int antiqueId = 0;
    int bookId = 0;
    /// What cultivation has added.
    Stats fostered;

    /// A level 1 creature of a template, owned by nobody (id 0).
    static Creature of(int code);

    int maxExp() const { return 40 * level; }
    void gainExp(int amount);
    /// Without what it wears.
    Stats bareStats() const;
    /// One of the neighbours in the bestiary with which it resonates.
    const content::Creature& partner(int line) const;
};

/// The player, or one of the others. Creatures and items keep their addresses until they are removed.
struct Player {
    int id = 0;
    std::string name;
    int career = content::kBreaker;
    int sex = 0;
    int level = 1;
    int exp = 0;
    int vip = 0;
    int gold = 0;
    int silver = 0;
    int energy = 0;
    int guideStep = 0;
    std::list<Creature> creatures;
    std::list<Item> items;

    int maxExp() const { return 60 + 40 * level; }
    int maxEnergy() const { return 60 + level; }
    int lineUpPlaces() const;
    /// The picture number of the role, which is also the main creature's.
    int portrait() const { return sex == 0 ? career : 3 * career; }

    // Null when there is none.
    Creature* creature(int creatureId);
    Creature* creatureWithCode(int code);
    Item* item(int itemId);
    const Item* item(int itemId) const;
    Item* itemWithCode(int code);
    const Creature* wearerOf(int itemId) const;

    /// Of a currency, an item or a creature template.
    int countOf(int code) const;
    /// In slot order, without the empty slots.
    std::vector<const Creature*> lineUp() const;
    Stats statsOf(const Creature& creature) const;
    /// Of the whole line-up.
    int power() const;
};

}  // namespace talvero::sandbox
