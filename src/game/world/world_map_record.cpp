/*
 * Looks up and updates stage records in the chapter and activity lists. The update methods find
 * their stage by id through getMapBtnData() and do nothing when it is unknown; an id of 0 marks an
 * empty entry. Returned pointers refer into the vectors, so they must not be kept once a list is
 * replaced.
 */
#include "game/world/world_map_record.h"

#include "platform/numbers.h"

namespace talvero {

StageButtonRecord* WorldMapRecord::find(int mapType, int buttonID) {
    if (buttonID == 0) return nullptr;
    for (StageMapRecord& map : mapType == TYPE_ACTIVE ? worldMapsAcive : worldMaps) {
        const auto found = std::ranges::find(map.mapBtns, buttonID, &StageButtonRecord::id);
        if (found != map.mapBtns.end()) return &*found;
    }
    return nullptr;
}

StageButtonRecord* WorldMapRecord::getMapBtnData(int buttonID) {
    StageButtonRecord* stage = find(TYPE_DUNGEON, buttonID);
    return stage ? stage : find(TYPE_ACTIVE, buttonID);
}

void WorldMapRecord::updateMapBtnStar(const StageProgressRecord::Stage& progress) {
    StageButtonRecord* stage = getMapBtnData(progress.id);
    if (!stage) return;
    stage->process = progress.process;
    stage->completeFlag = progress.completeFlag;
    stage->openState = progress.openState;
    stage->isFirstComplete = progress.isFirstComplete;
    stage->isAllComplete = progress.isAllComplete;
}

void WorldMapRecord::updateMapBtnOpenState(int buttonID, int openState) {
    if (StageButtonRecord* stage = getMapBtnData(buttonID)) stage->openState = openState;
}

// Walks back from the chapter before index, which must not exceed the number of chapters. For
// index 2 with chapter 1 empty, the last stage of chapter 0 decides; index 0 is open without a
// test.
bool WorldMapRecord::isChapterOpen(std::size_t index) const {
    // Empty entries and empty chapters can never be completed, so they do not stand in the way.
    while (index-- > 0) {
        const std::vector<StageButtonRecord>& stages = worldMaps[index].mapBtns;
        const auto last = std::find_if(stages.rbegin(), stages.rend(), [](const auto& stage) { return stage.id != 0; });
        if (last != stages.rend()) return last->isAllComplete;
    }
    return true;
}

bool WorldMapRecord::countDown() {
    bool ranOut = false;
    for (StageMapRecord& map : worldMapsAcive) {
        for (StageButtonRecord& stage : map.mapBtns) {
            if (stage.id == 0) continue;
            // Widened to 64 bits so that the subtraction cannot overflow. The value goes on below
            // zero, so the result stays true every second while the expired record remains in the
            // list.
            stage.remainTime = saturate(std::int64_t{stage.remainTime} - 1);
            ranOut |= stage.remainTime <= 0;
        }
    }
    return ranOut;
}

}  // namespace talvero
