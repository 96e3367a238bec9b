#pragma once

#include "game/pack/picker_view.h"

namespace talvero::team {

/// Chooses the creature for one slot of the line-up.
class QiShouPackView : public PickerView, public Singleton<QiShouPackView> {
public:
    int posID = 0;
    /// The creature to replace; 0 to fill an empty slot.
    int gameID = 0;

private:
    Setup setup() const override { return {.tickFirst = true, .teamBadges = false}; }
    bool offersPet(const PetRecord& pet) const override;
    void confirm(const std::vector<int>& gameIDs) override;
};

}  // namespace talvero::team
