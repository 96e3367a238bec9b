/*
 * Plays a whole fight in memory and logs each move for later display. Referee copies both sides
 * into warriors that carry rage and statuses, lets them act in a fixed order, and derives the
 * result from who still stands. All chance comes from one seeded generator, so the same sides and
 * seed repeat the same fight; adding, removing or reordering a roll changes everything after it.
 */
#include "sandbox/fight/calculator.h"

#include <algorithm>
#include <random>

#include "content/effects.h"

namespace talvero::sandbox {
namespace {

constexpr int kRounds = 20;
constexpr int kRow = 3;
constexpr int kMissPercent = 9, kCriticalPercent = 18, kStatusPercent = 40;
/// An ultimate skill takes this much rage; every move made and every blow taken adds one.
constexpr int kFullRage = 4;

struct Warrior : Combatant {
    int rage = 0;
    /// A wound makes blows hurt more, a spell weakens the bearer's own. Either may wear off with the next blow.
    int wound = 0;
    int spell = 0;

    bool standing() const { return id != 0 && life > 0; }
};

using Party = std::array<Warrior, std::tuple_size_v<Side>>;

// The copies take the damage, which leaves the sides in the Fight as they were at the start.
Party muster(const Side& side) {
    Party party;
    std::ranges::transform(side, party.begin(), [](const Combatant& combatant) { return Warrior{combatant}; });
    return party;
}

bool anyStanding(const Party& party) {
    return std::ranges::any_of(party, &Warrior::standing);
}

/// The front row shields the back row. A plain move hits the nearest of the row, an ultimate all of it.
std::vector<int> pickTargets(const Party& party, int column, bool wholeRow) {
    std::vector<int> places;
    for (int first = 0; first < std::ssize(party) && places.empty(); first += kRow) {
        for (int step = 0; step < kRow; ++step) {
            // From column 1 the front row is tried as 1, 2, 0 and the back row as 4, 5, 3.
            const int place = first + (column + step) % kRow;
            if (party[place].standing()) places.push_back(place);
        }
    }
    if (!wholeRow && places.size() > 1) places.resize(1);
    return places;
}

class Referee {
public:
    Referee(const Side& own, const Side& foes, unsigned seed)
        : fight_{.own = own, .foes = foes, .moves = {}}, own_(muster(own)), foes_(muster(foes)), dice_(seed) {}

    Fight run() {
        // Uneven rage spreads the ultimates over the rounds.
        for (Party* party : {&own_, &foes_}) {
            // Rolls 0 to 4, so a warrior with an ultimate may open with it.
            for (Warrior& warrior : *party) warrior.rage = roll(kFullRage + 1);
        }
        // Once a side has fallen, move() returns at once and the remaining rounds add nothing.
        for (int round = 1; round <= kRounds; ++round) {
            for (int place = 0; place < std::ssize(own_); ++place) {
                move(round, true, place);
                move(round, false, place);
            }
        }
        const auto fallen = std::ranges::count_if(own_, [](const Warrior& w) { return w.id != 0 && !w.standing(); });
        fight_.won = !anyStanding(foes_);
        // No loss gives 3 stars, one gives 2, and two or more give 1.
        fight_.stars = fight_.won ? std::max(1, 3 - static_cast<int>(fallen)) : 0;
        // Life stops at 0, so damage beyond the last point is not counted here, though
        // Blow::damage includes it.
        for (std::size_t i = 0; i < foes_.size(); ++i) fight_.damageDealt += fight_.foes[i].life - foes_[i].life;
        return fight_;
    }

private:
    // Plain modulo over mt19937 gives the same numbers with any standard library, which
    // std::uniform_int_distribution does not promise.
    int roll(int sides) { return static_cast<int>(dice_() % static_cast<unsigned>(sides)); }
    bool chance(int percent) { return roll(100) < percent; }

    void move(int round, bool byPlayer, int place) {
        Warrior& actor = (byPlayer ? own_ : foes_)[place];
        Party& opponents = byPlayer ? foes_ : own_;
        if (!actor.standing() || !anyStanding(opponents)) return;

        const bool ultimate = actor.hasUltimate && actor.rage >= kFullRage;
        actor.rage = ultimate ? 0 : actor.rage + 1;
        // The reference stays valid because no other move is added until this one is complete.
        Move& made = fight_.moves.emplace_back(Move{round, byPlayer, place, ultimate, {}});
        for (int target : pickTargets(opponents, place % kRow, ultimate)) {
            made.blows.push_back(strike(actor, opponents[target], ultimate));
            made.blows.back().place = target;
        }
    }

    Blow strike(const Warrior& actor, Warrior& target, bool ultimate) {
        // A miss leaves life, rage and both statuses alone. The caller fills in the place.
        if (!ultimate && chance(kMissPercent)) return {.wound = target.wound, .spell = target.spell};

        const bool critical = chance(kCriticalPercent);
        // Attack 100 against defence 100 gives 10000 / 200 = 50, which the next roll spreads over
        // 45 to 55. The leading 1.0 makes the product floating-point, so a large square cannot
        // overflow int.
        double damage = 1.0 * actor.attack * actor.attack / std::max(1, actor.attack + target.defence);
        damage *= (90 + roll(21)) / 100.0;
        if (ultimate) damage *= 1.4;
        if (critical) damage *= 1.7;
        if (target.wound != 0) damage *= 1.2;
        if (actor.spell != 0) damage *= 0.8;
        // At least 1, because 0 means a miss.
        const int lost = std::max(1, static_cast<int>(damage));
        target.life = std::max(0, target.life - lost);
        ++target.rage;

        const content::FightingStyle& style = content::styleOf(actor.image);
        const bool afflicts = ultimate || chance(kStatusPercent);
        // A status that the style inflicts replaces the old one; otherwise the old one has a 40
        // percent chance to wear off. This follows the damage, so a new wound counts from the next
        // blow on.
        const auto renew = [&](int& status, int inflicted) {
            if (afflicts && inflicted != 0) {
                status = inflicted;
            } else if (chance(kStatusPercent)) {
                status = 0;
            }
        };
        renew(target.wound, style.wound);
        renew(target.spell, style.spell);
        return {.damage = lost, .critical = critical, .wound = target.wound, .spell = target.spell};
    }

    Fight fight_;
    Party own_;
    Party foes_;
    std::mt19937 dice_;
};

}  // namespace

Fight computeFight(const Side& own, const Side& foes, unsigned seed) {
    return Referee(own, foes, seed).run();
}

}  // namespace talvero::sandbox
