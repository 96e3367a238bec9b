#pragma once

#include "game/pack/halo_panel.h"
#include "protocol/summon.h"
#include "widgets/screen.h"

namespace talvero {

/// What a summon has brought, one prize at a time.
class HuanLingResult : public Popup, public Singleton<HuanLingResult> {
public:
    HuanLingResult() : Popup(LAYER_SYSTEM, Backdrop::None) {}

    /// Shows the entries that the store knows, from the first. With none, nothing changes.
    void initPanel(const std::vector<SummonResultEntry>& entries);
    /// "继续召唤" will press this button again, if it is still there.
    void offerRepeat(GSimpleButton& button) { repeat_ = Ref<GSimpleButton>(button); }
    void offerNoRepeat() { repeat_.reset(); }

    bool guideCloseBtn() { return guideTap(closeBtn_.get()); }

private:
    struct Result {
        HaloPrize prize;
        SummonResultEntry::Kind packTab;
    };

    void build(Scope& ui) override;
    void closed() override;
    void buildArrows(Scope& ui);
    void buildButtons(Scope& ui);

    std::vector<Result> results_;
    std::size_t curIndex = 0;
    /// Absent after a summon that cannot be repeated.
    std::optional<Ref<GSimpleButton>> repeat_{std::in_place};
    Ref<GSimpleButton> closeBtn_;
};

/// Makes a button send a summon that the result panel can repeat.
void onSummon(GSimpleButton& button, Action send);

}  // namespace talvero
