#pragma once

#include "game/creatures/creature_parts.h"
#include "game/pack/picker_view.h"
#include "protocol/refine.h"

namespace talvero {

/// Rolls a change of a creature's three base attributes, which the player then keeps or drops.
class PeiYangView : public CreatureScreen, public Singleton<PeiYangView> {
public:
    /// 0 lets the player choose. It lasts from visit to visit.
    void setGameID(int id) { gameID = id; }
    /// Draws `data`; until the first call of a visit the screen shows no values.
    void setProperty();

    CultivationRecord data;

private:
    void entered() override;
    void build(Scope& ui) override;
    void buildPortrait(Scope& ui);
    void buildCurrencyChoice(Scope& ui);
    void showCreature(Scope& ui, const PetRecord& pet);
    void showRecord(Scope& ui) const;
    void showActions(Scope& ui) const;
    void leave() const;

    int gameID = 0;
    /// Pays with silver rather than gold; one choice for the whole run.
    bool selectMoney = true;
    bool drawn_ = false;
    Ref<Scope> values_;
    Ref<GBitmap> plus_, portrait_;
};

namespace cultivation {

class QiShouPackView : public PickerView, public Singleton<QiShouPackView> {
    Setup setup() const override { return {.title = "选择培养契兽", .tickFirst = true}; }
    void confirm(const std::vector<int>& gameIDs) override;
};

}  // namespace cultivation
}  // namespace talvero
