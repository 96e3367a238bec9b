/*
 * Keeps a choice of up to six fragments consistent with the pack store. Additions go through
 * pick(), which compares the picks already made from a stack with its present count; the store
 * itself is not changed by picking.
 */
#include "game/pack/fragment_picks.h"

#include <algorithm>
#include <utility>

#include "game/common/pack_store.h"

namespace talvero {

FragmentPicks FragmentPicks::firstInPack(int star) {
    FragmentPicks picks(star);
    // Drains one stack after another until pick() refuses. Stacks of 4 and 5 give four picks from
    // the first and two from the second.
    for (const int gameID : picks.stacks()) {
        while (picks.pick(gameID)) continue;
    }
    return picks;
}

std::vector<int> FragmentPicks::stacks() const {
    return packStore().itemIDs(GameConfig::TYPE_CHIP, [this](const ItemRecord& item) { return item.quality == star_; });
}

int FragmentPicks::available(int gameID) const {
    const ItemRecord* stack = packStore().item(gameID);
    const int picked = static_cast<int>(std::ranges::count(gameIDs_, gameID));
    // A stack that is gone, or has shrunk below the number picked, counts as 0 and never as
    // negative.
    return stack && stack->counts > picked ? stack->counts - picked : 0;
}

bool FragmentPicks::pick(int gameID) {
    if (isComplete() || available(gameID) == 0) return false;
    gameIDs_.push_back(gameID);
    return true;
}

void FragmentPicks::dropMissing() {
    // The list is emptied first and each pick made anew, so the earliest survive: six picks from a
    // stack that now holds 4 leave four.
    for (const int gameID : std::exchange(gameIDs_, {})) pick(gameID);
}

std::vector<FragmentGroup> FragmentPicks::groups() const {
    std::vector<FragmentGroup> groups;
    for (const int gameID : gameIDs_) {
        // Needs each picked stack to be in the store still. Stacks with the same code are merged
        // into one group.
        const int code = packStore().item(gameID)->code;
        const auto group = std::ranges::find(groups, code, &FragmentGroup::code);
        ++(group == groups.end() ? groups.emplace_back(FragmentGroup{.code = code}) : *group).counts;
    }
    return groups;
}

}  // namespace talvero
