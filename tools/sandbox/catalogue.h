#pragma once

#include <string>
#include <vector>

#include "content/bestiary.h"

namespace talvero::sandbox {

// Codes for what is counted on the player, so that one code can name any reward.
constexpr int kGold = 1, kSilver = 2, kEnergy = 3, kExperience = 4;

/// The pack's kinds carry their numbers on the wire.
enum class MainType { Unknown = 0, Prop = 1, Antique = 2, Book = 3, Fragment = 4, Creature = 99, Currency };

/// What a code stands for. A creature's template code is its card code.
struct Kind {
    int code = 0;
    MainType type = MainType::Unknown;
    /// "title·name" for creatures and their fragments.
    std::string name;
    int image = 0;
    int quality = 1;
    std::string description;
    /// The feature that using a prop opens, or 0.
    int useTarget = 0;
    /// Set for creatures and their fragments.
    const content::Creature* creature = nullptr;

    bool wearable() const { return type == MainType::Antique || type == MainType::Book; }
    /// Silver paid for one.
    int price() const { return 100 * quality * quality; }

    // What fragments of this kind cost to use.
    int summonCount() const { return 5 * quality; }
    int summonSilver() const { return 1000 * quality; }
    int breakthroughCount() const { return 3 * quality; }
    int breakthroughSilver() const { return 500 * quality; }
};

Kind kindOf(int code);

struct Reward {
    int code = 0;
    int count = 1;
};
using Rewards = std::vector<Reward>;

}  // namespace talvero::sandbox
