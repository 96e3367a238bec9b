#pragma once

#include "protocol/action.h"
#include "widgets/screen.h"

namespace talvero {

class VipData;

/// The privileges of every VIP level. It also keeps the player's standing for the shop.
class VipUIView : public Screen, public Singleton<VipUIView> {
public:
    /// Shows at the next visit.
    void getData(VipListRecord list);
    /// Shows at once.
    void UpdateSev(VipStandingRecord standing);
    /// The level, and the gold that the next one takes.
    std::string nextLevelLine() const;

    int DLev = 0;
    /// Gold still to recharge for the next level.
    int DNum = 0;

private:
    void build(Scope& ui) override;
    void left() override { blocks_.clear(); }
    void showStanding();

    std::vector<VipLevelRecord> vipInfo;
    Ref<GTextField> line_;
    /// The first stands for level 1, whatever its title says.
    std::vector<VipData*> blocks_;
};

}  // namespace talvero
