#pragma once

#include <set>

namespace talvero::sandbox {

struct ShopState {
    /// Each gift pack is sold once.
    std::set<int> packsBought;
    int energyBought = 0;
};

}  // namespace talvero::sandbox
