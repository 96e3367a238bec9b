#pragma once

#include "protocol/world.h"

namespace talvero {

/// The chapter and activity maps, kept for the whole run.
struct WorldMapRecord {
    /// A list of either type has arrived.
    bool init = false;
    std::vector<StageMapRecord> worldMaps, worldMapsAcive;

    // Null when there is none.
    StageButtonRecord* find(int mapType, int buttonID);
    /// Among the chapters first.
    StageButtonRecord* getMapBtnData(int buttonID);

    void updateMapBtnStar(const StageProgressRecord::Stage& progress);
    void updateMapBtnOpenState(int buttonID, int openState);

    /// A chapter opens when the last stage before it has been completed.
    bool isChapterOpen(std::size_t index) const;
    /// Takes a second off every activity. True when one of them has run out.
    bool countDown();
};

}  // namespace talvero
