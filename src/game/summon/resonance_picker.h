#pragma once

#include "game/pack/picker_view.h"

namespace talvero::summon {

/// Chooses the creature of the resonance summon.
class QiShouPackView : public PickerView, public Singleton<QiShouPackView> {
    Setup setup() const override { return {.tickFirst = true}; }
    bool offersPet(const PetRecord& pet) const override { return pet.canHanLing; }
    void confirm(const std::vector<int>& gameIDs) override;
};

}  // namespace talvero::summon
