/*
 * Builds what the sandbox server starts with: the other players, and the player's own account
 * either as a ready-made veteran or, through createRole, as a newcomer. Each owner's own fields
 * are filled in first, because the main creature and the line-up are derived from them. Draws come
 * from one seeded generator, the others' line-ups first, so an extra draw anywhere shifts all
 * later ones.
 */
#include "sandbox/world.h"

#include <algorithm>

namespace talvero::sandbox {
namespace {

constexpr int kPlayerId = 1;
// The others take 101 to 112, while creatures and items count up from 1001, so these ids do not
// overlap.
constexpr int kFirstOtherId = 101;
constexpr int kMainCreatureCode = 10'010'000;
constexpr int kMainSlot = 1;
constexpr int kTutorialDone = 8;
/// From here on the others' heroes wear an antique and a book.
constexpr int kEquippedLevel = 20;
constexpr int kDagger = 20000104;

struct Neighbour {
    const char* name;
    int level;
};
// Position matters as well as level: it sets a neighbour's id, career and sex. Level divided by 10
// picks the antique and book, so level 60 needs an entry 6 in both lists.
constexpr Neighbour kNeighbours[] = {{"剑啸九天", 60}, {"月下独酌", 54}, {"苏小暖", 49}, {"北境孤狼", 44},
                                     {"云中鹤", 39},   {"青衫客", 34},   {"洛水谣", 28}, {"一叶知秋", 22},
                                     {"糖葫芦", 16},   {"阿木", 11},     {"风铃儿", 7},  {"小石头", 3}};

}  // namespace

int Random::between(int low, int high) {
    // The unsigned state wraps around by design, and the result uses its upper 31 bits. For
    // between(1, 100), shifted bits of 1234 leave 34 and give 35. The state advances even when the
    // range holds a single value.
    state_ = state_ * 6364136223846793005u + 1442695040888963407u;
    return high <= low ? low : low + static_cast<int>((state_ >> 33) % static_cast<unsigned>(high - low + 1));
}

World::World(bool asVeteran, unsigned seed) : veteran(asVeteran), random(seed) {
    for (const auto& [name, level] : kNeighbours) {
        const int index = static_cast<int>(others.size());
        // The shift yields careers 1, 2 and 4 in turn, since % binds tighter than <<.
        Player other{.id = kFirstOtherId + index,
                     .name = name,
                     .career = 1 << index % 3,
                     .sex = index % 2,
                     .level = level,
                     .vip = level / 10};
        Creature& hero = addMainCreature(other);
        if (level >= kEquippedLevel) {
            hero.antiqueId = addItem(other, content::kAntiques[level / 10].code).id;
            hero.bookId = addItem(other, content::kBooks[level / 10].code).id;
        }
        fillLineUp(other);
        others.push_back(std::move(other));
    }
    if (veteran) makeVeteran();
}

void World::createRole(std::string name, int career, int sex) {
    hasRole = true;
    player = {.id = kPlayerId, .name = std::move(name), .career = career, .sex = sex, .gold = 500, .silver = 20'000};
    // Set separately, because maxEnergy() is asked of the player just assigned.
    player.energy = player.maxEnergy();
    // The tutorial feeds the musket to the worn antique, and fields the spare creature.
    addMainCreature(player).antiqueId = addItem(player, kDagger).id;
    addItem(player, content::kMusket);
    addCreature(player, content::kCreatures[5].cardCode());
    addItem(player, content::kNoviceGift);
    addItem(player, content::kChatHorn, 5);
}

Creature& World::addCreature(Player& owner, int code, int level) {
    Creature& creature = owner.creatures.emplace_back(Creature::of(code));
    creature.id = nextId();
    creature.level = level;
    return creature;
}

Item& World::addItem(Player& owner, int code, int count) {
    return owner.items.emplace_back(Item{nextId(), code, count});
}

Player* World::playerWithId(int id) {
    if (id == player.id) return &player;
    const auto found = std::ranges::find(others, id, &Player::id);
    return found == others.end() ? nullptr : &*found;
}

const content::Creature& World::randomCreature(int lowestQuality, int highestQuality) {
    std::vector<const content::Creature*> fitting;
    for (const content::Creature& creature : content::kCreatures) {
        if (creature.quality >= lowestQuality && creature.quality <= highestQuality) fitting.push_back(&creature);
    }
    // pick needs a non-empty list, so the bounds must admit at least one creature.
    return *random.pick(fitting);
}

Creature& World::addMainCreature(Player& owner) {
    return owner.creatures.emplace_back(Creature{.id = nextId(),
                                                 .code = kMainCreatureCode + owner.portrait(),
                                                 .name = owner.name,
                                                 .image = owner.portrait(),
                                                 .quality = 4,
                                                 .career = owner.career,
                                                 .isMain = true,
                                                 .level = owner.level,
                                                 .slot = kMainSlot});
}

void World::fillLineUp(Player& owner) {
    // Quality rises by one every 11 levels up to 6, and each draw may be one higher: level 3 draws
    // from 1 to 2, level 45 from 5 to 6, level 60 from 6 to 7.
    const int quality = std::min(1 + owner.level / 11, 6);
    for (int slot = 0; slot < owner.lineUpPlaces(); ++slot) {
        if (slot == kMainSlot) continue;
        int code = 0;
        // Draws again until the owner has none of that code. This ends only if the quality range
        // holds enough different creatures for the open places.
        do code = randomCreature(quality, quality + 1).cardCode();
        while (owner.countOf(code) > 0);
        addCreature(owner, code, owner.level).slot = slot;
    }
}

void World::makeVeteran() {
    hasRole = true;
    player = {.id = kPlayerId,
              .name = "岚山旅人",
              .level = 45,
              .exp = 700,
              .vip = 3,
              .gold = 8'000,
              .silver = 600'000,
              .energy = 90,
              .guideStep = kTutorialDone};
    Creature& hero = addMainCreature(player);
    fillLineUp(player);
    // These are positions in the creature list, not codes, so reordering that list changes which
    // spares the veteran owns.
    for (const std::size_t index : {0, 1, 3, 4, 6, 9, 11, 15, 17, 32}) {
        addCreature(player, content::kCreatures[index].cardCode(), random.between(1, 12));
    }
    for (const content::Item& prop : content::kProps) addItem(player, prop.code, prop.useTarget > 0 ? 60 : 5);
    // All antiques and books go in before the look-ups by code below, which use their result
    // without a null test.
    for (const content::Item& antique : content::kAntiques) addItem(player, antique.code);
    for (const content::Item& book : content::kBooks) addItem(player, book.code);
    hero.antiqueId = player.itemWithCode(20000110)->id;
    hero.bookId = player.itemWithCode(30000106)->id;
    // Enough to break through, enough to summon, and too few for either.
    for (const std::size_t index : {0, 9, 15, 2, 5, 12, 18})
        addItem(player, content::kCreatures[index].fragmentCode(), 30);
    for (const std::size_t index : {7, 22, 34}) addItem(player, content::kCreatures[index].fragmentCode(), 4);
}

}  // namespace talvero::sandbox
