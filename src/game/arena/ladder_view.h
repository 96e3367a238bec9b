#pragma once

#include <optional>

#include "core/singleton.h"
#include "protocol/ladder.h"
#include "widgets/screen.h"

namespace talvero {

/// The arena ladder: the ranks around the player's own on one tab, and what points buy on the other.
class HightLadderUIView : public Screen, public Singleton<HightLadderUIView> {
public:
    /// The rewards are asked for once a run.
    void setRewards(std::vector<LadderRewardRecord> rewards);
    void setPoints(int points);
    void setAttempts(LadderAttempts attempts);

    LadderRecord data;

private:
    enum Tab { kLadderTab, kRewardTab };

    void build(Scope& ui) override;
    void setSimpleContent();
    void buildInfoStrip(Scope& page, double width);
    void updateIntegrateShow();
    void buildLadderTab(Scope& page);
    void buildRewardTab(Scope& page);
    void showPlayerMenu(const LadderRowRecord& other);

    std::optional<std::vector<LadderRewardRecord>> rewards_;
    /// Kept from one visit to the next.
    int curTabIndex = kLadderTab;

    Ref<Scope> page_, playerMenu_;
    Ref<GTextField> info_;
};

}  // namespace talvero
