#pragma once

#include "core/singleton.h"
#include "protocol/tower_floor.h"
#include "widgets/screen.h"

namespace talvero {

class WalkScene;

/// One floor of the tower, walked room by room. The room and the selected point outlast the fights in between.
class TowerFightView : public Screen, public Singleton<TowerFightView> {
public:
    /// The next visit starts in the room of the point to take.
    void setFloor(TowerLayerRecord floor);

    // What taking the selected point has led to.
    void showBox(const TowerBoxResult& result);
    void showFight(TowerBattleResult result, bool againstBoss);

    const TowerSlotRecord& getCurNpcRole() const { return shownRoom().mapBtns[curSelectNpcIndex]; }

private:
    void entered() override;
    void build(Scope& ui) override;
    void buildRoom();
    void addPoint(WalkScene& scene, int index);
    void toggleBuffs();

    const TowerRoom& shownRoom() const { return data.rooms[curSelectRoomMapIndex]; }
    /// Of a point of the shown room, counted over the floor from 1.
    int positionOf(int index) const { return curSelectRoomMapIndex * kPointsPerRoom + index + 1; }
    void reachPoint(int index, Point heroPlace);
    void reachDoor();
    void updateProperty(const TowerProgress& progress, const TowerPoint& point);
    /// Swallows every tap, also on the top bar, until the room is next built.
    void blockInput();

    TowerLayerRecord data;
    int curSelectRoomMapIndex = 0;
    int curSelectNpcIndex = 0;
    Point lastPos{300, 800};

    Ref<Scope> room_, buffPanel_;
    Ref<GTextField> floorLabel_;
};

}  // namespace talvero
