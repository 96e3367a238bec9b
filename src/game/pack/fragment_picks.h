#pragma once

#include <vector>

#include "protocol/pack.h"

namespace talvero {

/// Up to six fragments of one star class, each named by the `gameID` of the stack that it is taken from.
class FragmentPicks {
public:
    static constexpr std::size_t kNeeded = 6;

    explicit FragmentPicks(int star = 0) : star_(star) {}
    /// The first six of that star class in the store, or as many as there are.
    static FragmentPicks firstInPack(int star);

    int star() const { return star_; }
    const std::vector<int>& gameIDs() const { return gameIDs_; }
    bool isComplete() const { return gameIDs_.size() == kNeeded; }
    /// The stacks to pick from, in store order.
    std::vector<int> stacks() const;
    /// How many fragments of a stack have not been picked.
    int available(int gameID) const;

    /// False when there are six already, or the stack has none left.
    bool pick(int gameID);
    /// Gives up the picks that the store no longer covers.
    void dropMissing();
    /// One for each code, in the order in which the codes first occur.
    std::vector<FragmentGroup> groups() const;

private:
    int star_;
    std::vector<int> gameIDs_;
};

}  // namespace talvero
