/*
 * Turns presses on an area into drags, and drags into scrolling or paging. `DragArea` follows the
 * pointer and calls the hooks of its subclass: `pressed`, then `dragged` once `startsDrag` agrees,
 * then `released`, with `update` on every frame. `touching_` is the shared state: while it is set
 * the content follows the pointer, and otherwise `update` eases it to rest.
 */
#include "widgets/scroll_controller.h"

#include "core/frames.h"
#include "core/tools.h"

namespace talvero {
namespace {

constexpr int kBarWidth = 10;
constexpr Tools::Band kBarRows{8, 16};

}  // namespace

DragArea::DragArea(const Rect& area) : view_(area.size()) {
    at(area.origin());
    setSize(view_);
    setClip(Rect({}, view_));
    on(EventType::Press, [this](Event& event) { follow(event.local); });
    eachFrame([this] { update(); });
}

// The listeners sit on the stage, not on the area, so that a drag goes on when the pointer leaves
// it. Each new press replaces both connections.
void DragArea::follow(Point press) {
    moved_ = touching_ = false;
    pressed();
    Stage& stage = Scene::getInstance().stage;
    moves_ = stage.listen(EventType::Move, [this, press, &stage](Event& event) {
        const Point offset = globalToLocal(event.stagePosition) - press;
        if (!touching_ && startsDrag(offset)) {
            moved_ = touching_ = true;
            // Done only once the drag has begun, so a press that stays within the threshold still
            // ends as a click.
            stage.cancelClick();
        }
        if (touching_) dragged(offset);
    });
    release_ = stage.listen(EventType::Release, [this](Event&) {
        moves_.cancel();
        release_.cancel();
        // `released` must run before `touching_` is cleared, for `ScrollController` uses the flag
        // there to tell a drag from a tap.
        released();
        touching_ = false;
    });
}

ScrollController::ScrollController(const Rect& area) : DragArea(area) {
    track_.setPicture(Tools::getCurBitmapData_Y(Frames::getScrollData(), {kBarWidth, view_.h}, kBarRows, kBarWidth));
    for (GBitmap* part : {&track_, &bar_}) part->at({view_.w - kBarWidth, 0}).shown(false).setMouseEnabled(false);
    contentHeight_ = view_.h;
}

// The height is never taken as less than the view, which keeps `lowestY` at or below 0. The bar's
// share of the track is the view's share of the content: a view of 200 over a content of 800 gives
// a bar of 50. A position now past the new end is left for `update` to spring back.
void ScrollController::setScrollContainerH(double height) {
    contentHeight_ = std::max(height, view_.h);
    track_.setVisible(contentHeight_ > view_.h);
    bar_.setVisible(track_.visible());
    const double barHeight = std::floor(view_.h / contentHeight_ * view_.h);
    bar_.setPicture(Tools::getCurBitmapData_Y(Frames::getScrollData(), {kBarWidth, barHeight}, kBarRows));
    moveTo(contentY());
}

void ScrollController::setContentY(double y) {
    inertia_ = 0;
    moveTo(std::clamp(y, lowestY(), 0.0));
}

// Every change of position ends here, so the bar and `scrolled` keep up with the content. With a
// view of 200 over 800, a content at -300 puts the bar at 75.
void ScrollController::moveTo(double y) {
    content().setY(std::trunc(y));
    bar_.setY(std::trunc(view_.h * std::min(1.0, -contentY() / contentHeight_)));
    scrolled();
}

void ScrollController::pressed() {
    inertia_ = lastOffset_ = 0;
    yAtPress_ = contentY();
}

void ScrollController::dragged(Point offset) {
    // The way since the previous move, which becomes the fling's speed on release: offsets of -60
    // and then -75 give -15.
    step_ = offset.y - std::exchange(lastOffset_, offset.y);
    // Past an end the content follows only by the square root of the excess.
    const double wanted = yAtPress_ + offset.y, allowed = std::clamp(wanted, lowestY(), 0.0);
    // Pulled 100 beyond the top, the content goes only 10 past it.
    moveTo(allowed + std::copysign(std::sqrt(std::abs(wanted - allowed)), wanted - allowed));
}

void ScrollController::released() {
    if (touching_) inertia_ = step_;
}

// Past an end the fling is dropped and a spring takes over; within the ends the fling loses a
// tenth of its speed per frame and stops at 1 or less. `moveTo` truncates towards zero, so the
// springs do come to rest: from 10 above the top the content goes to 3 and then to 0.
void ScrollController::update() {
    constexpr double kTopSpring = 0.3, kBottomSpring = 0.1, kShortSpring = 0.8, kDecay = 0.9;
    if (touching_) return;
    const double y = contentY(), gap = lowestY() - y;
    if (y > 0 || gap > 0 || std::abs(inertia_) <= 1) inertia_ = 0;

    if (y > 0) {
        moveTo(y * kTopSpring);
    } else if (gap > 0 && lowestY() == 0) {
        moveTo(y * kShortSpring);
    } else if (gap > 0) {
        moveTo(y + (gap > 1 ? gap * kBottomSpring : gap));
    } else if (inertia_ != 0) {
        moveTo(y + inertia_);
        inertia_ *= kDecay;
    }
}

// Both arrows are anchored at their left edge, so the negative scale turns the right one inwards
// from the end of the span.
EndArrows::EndArrows(GSprite& holder, const Rect& span, double scale)
    : previous_(holder.add<GBitmap>(Frames::getSwords()).anchoredAt({0, 0.5}, {span.x, span.centre().y})),
      next_(holder.add<GBitmap>(Frames::getSwords()).anchoredAt({0, 0.5}, {span.right(), span.centre().y})) {
    previous_.setScale(scale, scale);
    next_.setScale(-scale, scale);
    for (GBitmap* arrow : {&previous_, &next_}) arrow->setMouseEnabled(false);
}

void EndArrows::show(bool hidesBefore, bool hidesAfter) {
    previous_.setVisible(hidesBefore);
    next_.setVisible(hidesAfter);
}

// At least one page is assumed, which keeps the range of the clamp in `released` valid.
ChangePageController::ChangePageController(const Rect& area, int pages)
    : DragArea(area), pages_(std::max(pages, 1)), arrows_(*this, {10, 0, area.w - 20, area.h}) {
    showArrows();
}

void ChangePageController::toPageIndex(int page) {
    if (page < 0 || page >= pages_ || page == page_) return;
    page_ = page;
    touching_ = false;
    showArrows();
}

void ChangePageController::pressed() {
    sampled_.reset();
    direction_ = 0;
}

// `direction_` is that of the last frame's movement. A swipe to the left gives -1 and so leads
// from page 1 to page 2; a pointer that rested during the last frame, or a mere tap, gives 0 and
// the page stays.
void ChangePageController::released() {
    page_ = std::clamp(page_ - direction_, 0, pages_ - 1);
    showArrows();
}

void ChangePageController::update() {
    constexpr double kEasing = 0.2;
    const double x = content().x();
    if (touching_) {
        // The first sample of a drag has nothing before it and counts as no movement, so the
        // content does not jump by the threshold: offsets of 45 and 60 give steps of 0 and 15.
        const double step = offset_ - std::exchange(sampled_, offset_).value_or(offset_);
        content().setX(x + step);
        direction_ = (step > 0) - (step < 0);
        return;
    }
    // Each frame covers a fifth of what is left: from 0 to -600 by way of -120 and -216. The last
    // pixel is snapped, as easing alone would only draw nearer.
    const double target = -page_ * view_.w, eased = x + (target - x) * kEasing;
    content().setX(std::abs(target - eased) < 1 ? target : eased);
}

void ChangePageController::showArrows() {
    arrows_.show(page_ > 0, page_ < pages_ - 1);
}

}  // namespace talvero
