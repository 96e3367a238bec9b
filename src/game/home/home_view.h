#pragma once

#include "game/common/walk_scene.h"
#include "protocol/player.h"
#include "widgets/screen.h"

namespace talvero {

/// The home scene: the hero walks to a building, and its feature opens.
class HomeView : public Screen, public Singleton<HomeView> {
public:
    /// Whether the home data have arrived.
    bool isUpdate() const { return mapBtns.has_value(); }
    bool guideHuanLingBtn() { return guideTap(summoning_.get()); }

    std::optional<std::vector<HomeBuildingRecord>> mapBtns;

private:
    void build(Scope& ui) override;
    void left() override;

    /// Where the hero last reached a building.
    Point lastPos{300, 800};
    Ref<Role> summoning_;
};

}  // namespace talvero
