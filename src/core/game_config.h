#pragma once

#include <array>
#include <string_view>

namespace talvero::GameConfig {

// Battle sides
constexpr int GROUP_OWN = 1, GROUP_OTHER = 2;

// Figure size classes; those above MONSTER_TYPE2 are large.
constexpr int MONSTER_TYPE0 = 0, MONSTER_TYPE1 = 1, MONSTER_TYPE2 = 2, MONSTER_TYPE3 = 3, MONSTER_TYPE4 = 4;
constexpr double SCALE_ROLE_RATE = 0.75;

// Quality tiers
constexpr int GREEN_COLOR = 1, BLUE_COLOR = 2, BLUE_HIGH_COLOR = 3, VIOLET_COLOR = 4, VIOLET_HIGH_COLOR = 5,
              ORANGE_COLOR = 6, ORANGE_HIGH_COLOR = 7;

enum ItemMainType { TYPE_ITEM = 1, TYPE_ANTIQUE = 2, TYPE_BOOK = 3, TYPE_CHIP = 4, TYPE_PET = 99 };
/// The leading digits of a creature card's code.
constexpr int TYPE_PET_CARD = 1001;

// Careers are bits.
constexpr int SERVER_PO = 1, SERVER_SHA = 2, SERVER_FA = 4;
constexpr std::array<std::string_view, 8> CAREER = {"",     "破阵",      "杀意",      "破阵/杀意",
                                                    "法术", "破阵/法术", "杀意/法术", "破阵/杀意/法术"};

/// Empty for a mask out of range.
constexpr std::string_view careerName(int mask) {
    return mask >= 0 && mask < std::ssize(CAREER) ? CAREER[mask] : "";
}

// The feature that using a prop opens
constexpr int USE_OPEN_TYPE1 = 1;  // devouring
constexpr int USE_OPEN_TYPE2 = 2;  // cultivation
constexpr int USE_OPEN_TYPE3 = 3;  // chat
constexpr int USE_OPEN_TYPE4 = 4;  // the arena ladder
constexpr int USE_OPEN_TYPE5 = 5;  // summoning, on the creature tab
constexpr int USE_OPEN_TYPE6 = 6;  // the lucky wheel
constexpr int USE_OPEN_TYPE7 = 7;  // the tower, on the boss tab
constexpr int USE_OPEN_TYPE8 = 8;  // the tower, on the exchange tab

}  // namespace talvero::GameConfig
