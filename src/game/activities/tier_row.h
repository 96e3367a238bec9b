#pragma once

#include "protocol/action.h"
#include "widgets/scope.h"

namespace talvero {

/// An award tier: its condition, its rewards and its claim button.
class ExerciseData : public Scope {
public:
    /// Whether a claim may be made is the server's affair, so the button sends one whatever it says, unless the tier
    /// was `justClaimed`.
    ExerciseData(const AwardTierRecord& tier, TierListKind kind, bool justClaimed);

private:
    /// They shrink to fit beside the button and under a condition of two lines.
    void showRewards(const std::vector<TierRewardRecord>& rewards, double top);
};

}  // namespace talvero
