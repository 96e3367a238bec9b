#include "game/world/chapter_strip.h"

namespace talvero {
namespace {

constexpr Point kOrigin{0, 174};
constexpr double kMargin = 10, kPitch = 120, kTabWidth = 118, kHeight = 54;
constexpr int kTabsInView = 4;
// Four whole tabs and, at rest, not a pixel of their neighbours; it ends well clear of the activity button.
constexpr Rect kView{kMargin - 1, 0, kPitch*(kTabsInView - 1) + kTabWidth + 2, kHeight};
// The arrows stand at the strip's ends, just short of the activity button.
constexpr Rect kArrows{0, 0, 509, kHeight};
constexpr double kArrowScale = 0.45;

}  // namespace

class ChapterStrip::Row : public DragArea {
public:
    Row(std::size_t tabs, Action moved)
        : DragArea(kView),
          leftmost_(-kPitch * static_cast<double>(std::max<std::size_t>(tabs, kTabsInView) - kTabsInView)),
          moved_(std::move(moved)) {}

    static Point tabAt(std::size_t index) { return {kMargin + kPitch * static_cast<double>(index) - kView.x, 0}; }
    bool hidesBefore() { return content().x() < 0; }
    bool hidesAfter() { return content().x() > leftmost_; }
    /// Brings that tab into view, as near the right end as it goes.
    void reveal(std::size_t index) {
        target_ = restingPlace(-kPitch * (static_cast<double>(index) + 1 - kTabsInView));
        moveTo(target_);
    }

private:
    void pressed() override { xAtPress_ = content().x(); }
    bool startsDrag(Point offset) const override { return std::abs(offset.x) > kDragThreshold; }
    void dragged(Point offset) override { moveTo(xAtPress_ + offset.x); }
    void released() override { target_ = restingPlace(content().x()); }
    void update() override {
        constexpr double kEasing = 0.2;
        const double x = content().x(), step = (target_ - x) * kEasing;
        // At least a pixel a frame, so that it always arrives.
        if (!touching_ && x != target_)
            moveTo(std::abs(target_ - x) <= 1 ? target_ : x + (step < 0 ? std::floor(step) : std::ceil(step)));
    }
    /// The nearest place where no tab is cut.
    double restingPlace(double x) const { return std::clamp(std::round(x / kPitch) * kPitch, leftmost_, 0.0); }
    void moveTo(double x) {
        content().setX(std::clamp(std::trunc(x), leftmost_, 0.0));
        moved_();
    }

    double leftmost_, xAtPress_ = 0, target_ = 0;
    Action moved_;
};

ChapterStrip::ChapterStrip(const WorldMapRecord& maps, std::size_t shown,
                           const std::function<void(std::size_t)>& onSelect)
    : row_(add<Row>(maps.worldMaps.size(), [this] { arrows_.show(row_.hidesBefore(), row_.hidesAfter()); })),
      arrows_(*this, kArrows, kArrowScale) {
    at(kOrigin);
    for (std::size_t i = 0; i < maps.worldMaps.size(); ++i) {
        const std::string& name = maps.worldMaps[i].name;
        const bool isOpen = maps.isChapterOpen(i);
        GSimpleButton& tab = isOpen ? row_.content().button(name) : row_.content().button(name, "27s.png", F24);
        tab.at(Row::tabAt(i));
        if (isOpen) tab.onTap([onSelect, i] { onSelect(i); });
    }
    // Far enough to show the chapter that comes next.
    row_.reveal(shown + 1);
}

}  // namespace talvero
