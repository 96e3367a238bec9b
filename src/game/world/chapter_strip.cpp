#include "game/world/chapter_strip.h"

namespace talvero {
namespace {

constexpr Rect kArea{0, 174, 506, 54};
constexpr double kMargin = 10, kPitch = 120;

double tabX(std::size_t index) {
    return kMargin + kPitch * static_cast<double>(index);
}

}  // namespace

ChapterStrip::ChapterStrip(const WorldMapRecord& maps, std::size_t shown,
                           const std::function<void(std::size_t)>& onSelect)
    : DragArea(kArea), leftmost_(std::min(0.0, kArea.w - tabX(maps.worldMaps.size()))) {
    for (std::size_t i = 0; i < maps.worldMaps.size(); ++i) {
        const std::string& name = maps.worldMaps[i].name;
        const bool isOpen = maps.isChapterOpen(i);
        GSimpleButton& tab = isOpen ? content().button(name) : content().button(name, "27s.png", F24);
        tab.at({tabX(i), 0});
        if (isOpen) tab.onTap([onSelect, i] { onSelect(i); });
    }
    // Far enough to show the chapter that comes next.
    moveTo(kArea.w - tabX(shown + 2));
}

void ChapterStrip::moveTo(double x) {
    content().setX(std::clamp(std::trunc(x), leftmost_, 0.0));
}

}  // namespace talvero
