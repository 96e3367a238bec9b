/*
 * Holds the arithmetic behind a player's possessions: levelling, stats, look-ups and counts. Stats
 * build up in layers, from a creature's bare values through the bonuses of its antique and book to
 * the power of the whole line-up. They are worked out anew on each call, so nothing has to be
 * refreshed after a change.
 */
#include "sandbox/player.h"

#include <algorithm>

#include <fmt/format.h>

namespace talvero::sandbox {
namespace {

// Gives the first match or null. The pointer leads into the list itself and is const when the list
// is.
template <class List, class Member>
auto* findBy(List& list, Member member, int value) {
    const auto found = std::ranges::find(list, value, member);
    return found == list.end() ? nullptr : &*found;
}

template <class Learner>
void learn(Learner& learner, int amount) {
    learner.exp += amount;
    // Experience counts within the current level, and one gain may span several. If two levels
    // need 100 and 150, then 30 plus a gain of 250 climbs both and leaves 30.
    while (learner.level < kMaxLevel && learner.exp >= learner.maxExp()) {
        learner.exp -= learner.maxExp();
        ++learner.level;
    }
    // Has an effect at the top level alone, where the bar stays full and the rest is lost.
    learner.exp = std::min(learner.exp, learner.maxExp());
}

}  // namespace

// The factor of 5 has to match the one in statsOf(), or the text would promise a different bonus.
std::string Item::effect() const {
    return kind().type == MainType::Antique ? fmt::format("武力+{}", bonus()) : fmt::format("生命+{}", 5 * bonus());
}

void Item::gainExp(int amount) {
    learn(*this, amount);
}

Creature Creature::of(int code) {
    const Kind kind = kindOf(code);
    return {.code = code,
            .name = kind.name,
            .image = kind.image,
            .quality = kind.quality,
            .career = kind.creature ? kind.creature->career : content::kBreaker};
}

void Creature::gainExp(int amount) {
    learn(*this, amount);
}

const content::Creature& Creature::partner(int line) const {
    return content::kCreatures[(image + 8 + 3 * line) % content::kCreatures.size()];
}

Stats Creature::bareStats() const {
    // Quality 3, level 6 and potential 0 give 14 * 10 * 10 / 20 = 70. A favoured stat rises to
    // 105, so a career with kBreaker has 630 life before fostering, which is added unscaled.
    const int base = (8 + 2 * quality) * (level + 4) * (10 + potential) / 20;
    // Careers are bit masks, so one creature may be favoured in several ways.
    const auto favoured = [&](int bit) { return career & bit ? base * 3 / 2 : base; };
    return {6 * favoured(content::kBreaker) + fostered.life, favoured(content::kBreaker) + fostered.energy,
            favoured(content::kSlayer) + fostered.force, favoured(content::kCaster) + fostered.intelligence};
}

int Player::lineUpPlaces() const {
    // Level 3 gives 2 + 1 = 3 places, and level 8 gives 6 unless kLineUpSlots is lower.
    return std::clamp(2 + level / 2, 3, kLineUpSlots);
}

Creature* Player::creature(int creatureId) {
    return findBy(creatures, &Creature::id, creatureId);
}

Creature* Player::creatureWithCode(int code) {
    return findBy(creatures, &Creature::code, code);
}

Item* Player::item(int itemId) {
    return findBy(items, &Item::id, itemId);
}

const Item* Player::item(int itemId) const {
    return findBy(items, &Item::id, itemId);
}

Item* Player::itemWithCode(int code) {
    return findBy(items, &Item::code, code);
}

// Expects the id of a real item: 0 would match a creature that wears no antique.
const Creature* Player::wearerOf(int itemId) const {
    const Creature* wearer = findBy(creatures, &Creature::antiqueId, itemId);
    return wearer ? wearer : findBy(creatures, &Creature::bookId, itemId);
}

int Player::countOf(int code) const {
    // These four codes are kept as plain numbers on the player, not as stacks.
    switch (code) {
        case kGold: return gold;
        case kSilver: return silver;
        case kEnergy: return energy;
        case kExperience: return exp;
    }
    auto count = static_cast<int>(std::ranges::count(creatures, code, &Creature::code));
    for (const Item& stack : items) count += stack.code == code ? stack.count : 0;
    return count;
}

std::vector<const Creature*> Player::lineUp() const {
    std::vector<const Creature*> fielded;
    for (int slot = 0; slot < kLineUpSlots; ++slot) {
        // Empty slots are skipped, so an index into the result is not a slot number; use
        // Creature::slot for that.
        if (const Creature* found = findBy(creatures, &Creature::slot, slot)) fielded.push_back(found);
    }
    return fielded;
}

Stats Player::statsOf(const Creature& creature) const {
    Stats stats = creature.bareStats();
    // An id that matches no item simply adds nothing.
    if (const Item* antique = item(creature.antiqueId)) stats.force += antique->bonus();
    if (const Item* book = item(creature.bookId)) stats.life += 5 * book->bonus();
    return stats;
}

int Player::power() const {
    int sum = 0;
    for (const Creature* fielded : lineUp()) sum += statsOf(*fielded).power();
    return sum;
}

}  // namespace talvero::sandbox
