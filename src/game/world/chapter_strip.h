#pragma once

#include "game/world/world_map_record.h"
#include "widgets/scroll_controller.h"

namespace talvero {

/// The chapter tabs. Four fit beside the activity button; with more, the row is dragged sideways, comes to rest on
/// whole tabs, and an arrow stands at each end that hides some.
class ChapterStrip : public GSprite {
public:
    ChapterStrip(const WorldMapRecord& maps, std::size_t shown, const std::function<void(std::size_t)>& onSelect);

private:
    class Row;

    Row& row_;
    EndArrows arrows_;
};

}  // namespace talvero
