#pragma once

#include "game/pack/fragment_picks.h"
#include "widgets/row_list.h"
#include "widgets/screen.h"

namespace talvero {

/// Picks the six fragments for the compose screen, one by one.
class FragmentSelectUIView : public Screen, public Singleton<FragmentSelectUIView> {
public:
    void setStar(int star) { picks_ = FragmentPicks(star); }

private:
    void build(Scope& ui) override;
    void showPicks();
    void pick(int gameID);
    void confirm();

    FragmentPicks picks_;
    Ref<GTextField> title_;
    Ref<RowList> list_;
    Ref<Scope> strip_;
};

}  // namespace talvero
