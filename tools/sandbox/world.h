#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <type_traits>
#include <typeindex>

#include "sandbox/player.h"

namespace talvero::sandbox {

// The levels that open features.
constexpr int kLadderLevel = 5, kTowerLevel = 8, kGuildLevel = 10;
/// Seconds per point of energy.
constexpr int kRefillSeconds = 300;
/// What composing fragments of star class 1, 2 and 3 costs.
constexpr int kComposeSilver[] = {1000, 3000, 8000};

/// The same sequence for the same seed on every platform.
class Random {
public:
    explicit Random(unsigned seed) : state_(seed) {}

    /// Both bounds included.
    int between(int low, int high);
    bool chance(int percent) { return between(1, 100) <= percent; }
    template <class List>
    const auto& pick(const List& list) {
        return list[static_cast<std::size_t>(between(0, static_cast<int>(std::size(list)) - 1))];
    }

private:
    std::uint64_t state_;
};

/// Everything the server remembers. Changing it tells the client nothing; `Session` does both.
class World {
public:
    World(bool asVeteran, unsigned seed);

    /// Gives the account its role, with a newcomer's belongings.
    void createRole(std::string name, int career, int sex);

    int nextId() { return ++lastId_; }
    Creature& addCreature(Player& owner, int code, int level = 1);
    /// Always a new entry, never merged into a stack.
    Item& addItem(Player& owner, int code, int count = 1);
    /// The player or one of the others; null when there is none.
    Player* playerWithId(int id);
    const content::Creature& randomCreature(int lowestQuality, int highestQuality);

    /// A family's own state, made at first use: from the world if it has such a constructor.
    template <class State>
    State& state() {
        std::shared_ptr<void>& slot = states_[typeid(State)];
        if (!slot) {
            if constexpr (std::is_constructible_v<State, World&>) {
                slot = std::make_shared<State>(*this);
            } else {
                slot = std::make_shared<State>();
            }
        }
        return *static_cast<State*>(slot.get());
    }

    const bool veteran;
    Random random;
    /// Seconds since the sandbox started.
    int now = 0;
    /// When the next point of energy is due.
    int nextRefill = kRefillSeconds;
    bool hasRole = false;
    Player player;
    /// A dozen, the strongest first.
    std::vector<Player> others;
    /// The picture of each home building: tower, summoning, activities, shop, ladder and mail.
    std::array<int, 6> buildingPictures{0, 1, 2, 3, 4, 5};

private:
    Creature& addMainCreature(Player& owner);
    void fillLineUp(Player& owner);
    void makeVeteran();

    int lastId_ = 1000;
    std::map<std::type_index, std::shared_ptr<void>> states_;
};

}  // namespace talvero::sandbox
