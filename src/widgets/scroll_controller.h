#pragma once

#include "widgets/scope.h"

namespace talvero {

/// An area whose content the player drags. It ticks itself, and swallows the click that ends a drag.
class DragArea : public GSprite {
public:
    Scope& content() { return content_; }
    /// True from the moment a gesture became a drag until the next press.
    bool isMoving() const { return moved_; }

protected:
    explicit DragArea(const Rect& area);

    virtual void pressed() = 0;
    /// `offset` is the way from the press to the pointer.
    virtual bool startsDrag(Point offset) const = 0;
    virtual void dragged(Point offset) = 0;
    virtual void released() = 0;
    virtual void update() = 0;

    static constexpr double kDragThreshold = 40;
    Size view_;
    bool touching_ = false;

private:
    void follow(Point press);

    Scope& content_ = add<Scope>();
    bool moved_ = false;
    Connection moves_, release_;
};

/// Vertical scrolling with a bar, rubber-band ends and a fling, in whole pixels.
class ScrollController : public DragArea {
public:
    explicit ScrollController(const Rect& area);

    /// Takes the height to scroll over from the content as it is now.
    void updateScroll() { setScrollContainerH(content().localBounds().bottom()); }
    void setScrollContainerH(double height);
    /// Kept within the ends.
    void setContentY(double y);
    double contentY() { return content().y(); }

protected:
    /// The content has been put somewhere.
    virtual void scrolled() {}

private:
    void pressed() override;
    bool startsDrag(Point offset) const override { return std::abs(offset.y) > kDragThreshold; }
    void dragged(Point offset) override;
    void released() override;
    void update() override;
    void moveTo(double y);
    double lowestY() const { return view_.h - contentHeight_; }

    GBitmap& track_ = add<GBitmap>();
    GBitmap& bar_ = add<GBitmap>();
    double contentHeight_ = 0, yAtPress_ = 0, lastOffset_ = 0, step_ = 0, inertia_ = 0;
};

/// The arrows at the two ends of a row that hides more beyond them: one picture, mirrored at the right end, each shown
/// while its end hides some. They take no taps.
class EndArrows {
public:
    /// Into `holder`, each with its outer edge at an end of `span` and its middle at the span's.
    EndArrows(GSprite& holder, const Rect& span, double scale = 1);
    void show(bool hidesBefore, bool hidesAfter);

private:
    GBitmap& previous_;
    GBitmap& next_;
};

/// Pages side by side, as wide as the area, swiped one at a time.
class ChangePageController : public DragArea {
public:
    ChangePageController(const Rect& area, int pages);

    /// The content eases there. A page that does not exist is ignored.
    void toPageIndex(int page);
    int pageIndex() const { return page_; }

private:
    void pressed() override;
    bool startsDrag(Point offset) const override { return std::abs(offset.x) > kDragThreshold; }
    void dragged(Point offset) override { offset_ = offset.x; }
    void released() override;
    void update() override;
    void showArrows();

    int pages_, page_ = 0, direction_ = 0;
    double offset_ = 0;
    std::optional<double> sampled_;
    EndArrows arrows_;
};

}  // namespace talvero
