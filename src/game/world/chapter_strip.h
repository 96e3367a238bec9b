#pragma once

#include "game/world/world_map_record.h"
#include "widgets/scroll_controller.h"

namespace talvero {

/// The chapter tabs. Four fit beside the activity button; with more, the strip is dragged sideways.
class ChapterStrip : public DragArea {
public:
    ChapterStrip(const WorldMapRecord& maps, std::size_t shown, const std::function<void(std::size_t)>& onSelect);

private:
    void pressed() override { xAtPress_ = content().x(); }
    bool startsDrag(Point offset) const override { return std::abs(offset.x) > kDragThreshold; }
    void dragged(Point offset) override { moveTo(xAtPress_ + offset.x); }
    void released() override {}
    void update() override {}
    void moveTo(double x);

    double leftmost_, xAtPress_ = 0;
};

}  // namespace talvero
