#pragma once

#include <map>

#include "protocol/world.h"
#include "widgets/screen.h"

namespace talvero {

class WalkScene;

/// The rooms of a stage, one at a time: the hero walks up to their NPCs and through their doors.
class DuplicateView : public Screen, public Singleton<DuplicateView> {
public:
    // Null when there is none.
    const RoomRecord* shownRoom() const;
    /// The NPC that the hero last walked up to.
    const StageNpcRecord* selectedNpc() const;

    /// The next visit starts in the first room.
    void returnToEntrance();
    void backBtnCHandler();
    bool guideRoleBtn() { return guideTap(firstNpc_.get()); }

    // An id that matches nothing changes nothing.
    void updateNpcFightCounts(const StageProgressRecord::FoughtNpc& fought);
    void updateNpcShow(int npcID, bool isShow);
    void updateNextBtnShow(const RoomOpenRecord& opened);
    void resetFightCounts();

    StageRoomRecord data;

private:
    static constexpr Point kEntrance{300, 800};

    void entered() override;
    void build(Scope& ui) override;
    void addDoors(WalkScene& scene);
    void addNpcs(WalkScene& scene, const RoomRecord& room);
    void showDoors();
    void goToRoom(std::size_t index, Point start);
    void talkTo(std::size_t npcIndex, Point heroPlace);
    StageNpcRecord* findNpc(int npcID);

    std::size_t curSelectRoomMapIndex = 0, curSelectNpcIndex = 0;
    /// Where the hero stands when a room is built.
    Point lastPos = kEntrance;
    Ref<DisplayObject> previousDoor_, nextDoor_, firstNpc_;
    std::map<int, Ref<DisplayObject>> figuresByID_;
};

}  // namespace talvero
