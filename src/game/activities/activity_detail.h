#pragma once

#include <set>
#include <variant>

#include "protocol/action.h"
#include "widgets/row_list.h"
#include "widgets/screen.h"

namespace talvero {

/// One activity: either its description with a way to its feature, or its award tiers. It forgets its record when it
/// closes, so a return to it goes on to the activity list.
class ExerciseTip : public Screen, public Singleton<ExerciseTip> {
public:
    using Record = std::variant<std::monostate, ActivityRecord, AwardTierListRecord>;

    void show(Record record);
    /// A tier has been claimed.
    void updateBtn(int tierID);

private:
    void entered() override;
    void build(Scope& ui) override;
    void left() override;
    void buildDetail(Scope& ui, const ActivityRecord& activity);
    void buildTiers(Scope& ui, const AwardTierListRecord& list);
    void goToFeature(int handle);

    Record data;
    /// During this visit.
    std::set<int> claimed_;
    Ref<RowList> tiers_;
};

}  // namespace talvero
