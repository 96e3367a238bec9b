#pragma once

#include "game/world/map_btn_role.h"
#include "game/world/world_map_record.h"
#include "widgets/screen.h"

namespace talvero {

/// One chapter, or the timed activities, as a wide map of stages that the player pages through.
class FightWorldMapView : public Screen, public Singleton<FightWorldMapView> {
public:
    FightWorldMapView();

    bool isUpdate() const { return data.init; }
    /// The map next opens on the page of this stage, if there is such a stage.
    void setCurPagaIndex(int buttonID);

    bool guideYuXiBtn();
    bool guideTipOkBtn();

    WorldMapRecord data;

private:
    void entered() override;
    void build(Scope& ui) override;
    void left() override;

    /// Null when there is no map at all. A selection that no longer exists is put right first.
    const StageMapRecord* shownMap();
    void buildPages(Scope& ui, const StageMapRecord& map, double width);
    void buildSwitches(Scope& ui);
    void switchTo(MapType type);
    void askToEnter(int buttonID);
    void enter(const StageButtonRecord& stage);
    void countDown();

    MapType curSelectType = TYPE_DUNGEON;
    std::size_t curSelectMapIndex = 0;
    int curPageIndex = 0;
    std::vector<Ref<MapBtnRole>> buttons_;
    Connection pulse_, countdown_;
};

}  // namespace talvero
