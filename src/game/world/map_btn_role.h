#pragma once

#include "protocol/world.h"
#include "widgets/scope.h"

namespace talvero {

/// A stage on the world map: its name, its stars and, for an activity, its countdown.
class MapBtnRole : public Scope {
public:
    explicit MapBtnRole(const StageButtonRecord& stage);

    /// The pictures stay as they were drawn; only this text follows the record.
    void setRemainText(const StageButtonRecord& stage);

    const int stageID;

private:
    void showStars(int count);

    Ref<GTextField> remain_;
};

}  // namespace talvero
