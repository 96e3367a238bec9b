// A preview and its commit work out the same meal; only the commit eats it.

#include <algorithm>
#include <optional>

#include "sandbox/session.h"

namespace talvero::sandbox {
namespace {

constexpr int kSilverPerExp = 2;
constexpr int kEssenceExp = 1000;
constexpr int kLowestInheritedQuality = 4;

struct Pill {
    int code;
    int percent;
};
// The client sends a position in this table, so the order matters: 0 for no pill, then the junior
// and the advanced one. `percent` is the share of the food's worth that becomes experience.
constexpr Pill kPills[] = {{0, 50}, {content::kJuniorPill, 80}, {content::kAdvancedPill, 100}};

/// Nothing grows past three times its owner's level.
template <class Learner>
void feed(Learner& learner, int amount, const Player& owner) {
    // A learner already above the limit keeps its level, because the limit is never set below
    // where it stands. It must be read before gainExp changes the level.
    const int cap = std::max(3 * owner.level, learner.level);
    learner.gainExp(amount);
    if (learner.level <= cap) return;
    // What goes beyond the limit is lost, and the bar shows full. With an owner at level 10, a
    // learner that would reach 33 stops at 30.
    learner.level = cap;
    learner.exp = learner.maxExp();
}

// The outcome of a meal, worked out on a copy: `grown` is the devourer after eating, while
// `devourer` points to the creature as it still is. The preview reads both; the commit assigns one
// to the other.
struct CreatureMeal {
    Creature* devourer;
    Creature grown;
    int foodId;
    Pill pill;
    int gain;

    int silver() const { return kSilverPerExp * gain; }
};

void inherit(Creature& heir, const Creature& food) {
    if (food.quality < kLowestInheritedQuality) return;
    // Food of the same quality passes on everything, any other quality half, rounded toward zero:
    // a potential of 5 adds 2. The sums are not held to the cultivation limit.
    const int divisor = food.quality == heir.quality ? 1 : 2;
    heir.potential += food.potential / divisor;
    for (int Stats::*stat : {&Stats::energy, &Stats::force, &Stats::intelligence}) {
        heir.fostered.*stat += food.fostered.*stat / divisor;
    }
}

// Reads and judges a request without changing the player. Whether the player owns the pill is left
// to devourCreature, so a preview can show what a pill would bring.
std::optional<CreatureMeal> readCreatureMeal(Player& player, Reader& in) {
    Creature* devourer = player.creature(in.i32());
    const Creature* food = player.creature(in.i32());
    const Pill pill = kPills[std::clamp(in.i8(), 0, 2)];
    // The main creature can be neither devourer nor food here. Food must also be unlocked and out
    // of the line-up, and a creature cannot eat itself.
    if (!devourer || !food || devourer == food || devourer->isMain) return std::nullopt;
    if (food->isMain || food->locked || food->slot != kNoSlot) return std::nullopt;

    // For food of quality 3 at level 5 with 40 experience this is 300 + 400 + 40 = 740. The junior
    // pill makes 592 of it, at a price of 1184 silver.
    const int worth = 100 * food->quality + 20 * food->level * (food->level - 1) + food->exp;
    CreatureMeal meal{devourer, *devourer, food->id, pill, worth * pill.percent / 100};
    feed(meal.grown, meal.gain, player);
    inherit(meal.grown, *food);
    return meal;
}

void previewCreature(Session& session, Reader& in) {
    const auto meal = readCreatureMeal(session.player, in);
    if (!meal) return session.refuse("无法吞噬该契兽");
    Writer out;
    out.i32(meal->grown.level).decimal(meal->gain).i32(meal->silver());
    // The devourer's present experience goes out next to the level and potential it would have, so
    // these fields mix before and after.
    session.reply(out.decimal(meal->devourer->exp).decimal(meal->devourer->maxExp()).i32(meal->grown.potential));
}

void devourCreature(Session& session, Reader& in) {
    const auto meal = readCreatureMeal(session.player, in);
    if (!meal) return session.refuse("无法吞噬该契兽");
    const int pill = meal->pill.code;
    // Checked before the silver is spent, so that a missing pill does not cost the price of the
    // meal.
    if (pill != 0 && session.player.countOf(pill) == 0) return session.refuse("吞噬丹不足");
    if (!session.spend({kSilver, meal->silver()}) || (pill != 0 && !session.spend({pill}))) return;

    // From here on the meal is real. Everything that can refuse or fail to pay comes before this
    // line.
    const Creature& grown = *meal->devourer = meal->grown;
    session.removeCreature(meal->foodId);
    session.pushCreature(grown);
    Writer out;
    out.i32(grown.level).decimal(grown.exp).decimal(grown.maxExp());
    session.reply(out.i32(session.player.silver).i32(grown.potential));
    session.did(Deed::Devour);
}

struct ItemMeal {
    Item* devourer;
    Item grown;
    std::vector<int> foodIds;
    int gain = 0;

    int silver() const { return kSilverPerExp * gain; }
};

// Essences have a flat base instead of one by quality; the part for level and experience is the
// same for all. An item of quality 3 at level 4 with 10 experience is worth 180 + 300 + 10 = 490.
int worthOf(const Item& food) {
    const bool essence = food.code == content::kAntiqueEssence || food.code == content::kBookEssence;
    return (essence ? kEssenceExp : 60 * food.kind().quality) + 25 * food.level * (food.level - 1) + food.exp;
}

std::optional<ItemMeal> readItemMeal(Player& player, Reader& in) {
    Item* devourer = player.item(in.i32());
    if (!devourer || !devourer->kind().wearable()) return std::nullopt;
    ItemMeal meal{devourer, *devourer};
    for (int left = in.i8(); left > 0; --left) {
        const Item* food = player.item(in.i32());
        // An antique eats antiques and a book eats books. One unfit item rejects the whole meal,
        // not just itself.
        if (!food || food == devourer || food->kind().type != devourer->kind().type) return std::nullopt;
        // The count catches an id listed twice, which would otherwise be paid out twice. Food must
        // not be worn, but the devourer may be.
        if (food->locked || player.wearerOf(food->id) || std::ranges::count(meal.foodIds, food->id))
            return std::nullopt;
        meal.foodIds.push_back(food->id);
        meal.gain += worthOf(*food);
    }
    feed(meal.grown, meal.gain, player);
    return meal;
}

void previewItems(Session& session, Reader& in) {
    const auto meal = readItemMeal(session.player, in);
    if (!meal) return session.refuse("无法吞噬这些物品");
    session.reply(Writer().i32(meal->grown.level).decimal(meal->gain).i32(meal->silver()).utf(meal->grown.effect()));
}

void devourItems(Session& session, Reader& in) {
    const auto meal = readItemMeal(session.player, in);
    if (!meal) return session.refuse("无法吞噬这些物品");
    if (!session.spend({kSilver, meal->silver()})) return;

    const Item& grown = *meal->devourer = meal->grown;
    for (const int id : meal->foodIds) session.removeItem(id);
    // The item may have grown while worn, so its wearer is sent again too.
    if (const Creature* wearer = session.player.wearerOf(grown.id)) session.pushCreature(*wearer);
    Writer out;
    out.i32(grown.level).decimal(grown.exp).decimal(grown.maxExp()).utf(grown.effect());
    session.reply(out.i32(session.player.silver).utf(grown.kind().description));
    session.did(Deed::Devour);
}

}  // namespace

void installDevour(Registry& registry) {
    registry.on(TYPE_REFINE, CMD_VIEW_PET_EAT, previewCreature);
    registry.on(TYPE_REFINE, CMD_EAT_PET, devourCreature);
    // Antiques and books share the handlers, because readItemMeal takes the type from the devourer
    // itself.
    for (const int sub : {CMD_VIEW_ANTIQUE_EAT, CMD_VIEW_BOOK_EAT}) registry.on(TYPE_REFINE, sub, previewItems);
    for (const int sub : {CMD_EAT_ANTIQUE, CMD_EAT_BOOK}) registry.on(TYPE_REFINE, sub, devourItems);
}

}  // namespace talvero::sandbox
