/*
 * Implements the node that everything on the display list shares: placement, redraw requests,
 * events, hit testing and drawing. Each node's matrix maps its own coordinates to its parent's;
 * drawing multiplies these matrices on the way down, while hit testing inverts them one level at a
 * time. Events climb from the target through the parents. Changes climb the same way to the stage,
 * which only notes that a new frame is needed.
 */
#include "display/display_object.h"

#include <numbers>

#include "display/stage.h"

namespace talvero {
namespace {

Colour multiplied(Colour a, Colour b) {
    // Dividing by 255 makes white neutral: 255 times 128 gives 128, while 128 times 128 gives 64.
    const auto channel = [=](int shift) { return (a >> shift & 255) * (b >> shift & 255) / 255 << shift; };
    return channel(16) | channel(8) | channel(0);
}

}  // namespace

DisplayObject::~DisplayObject() {
    removeFromParent();
}

void DisplayObject::removeFromParent() {
    if (parent_) parent_->removeChild(*this);
}

Stage* DisplayObject::stage() {
    return parent_ ? parent_->stage() : asStage();
}

void DisplayObject::invalidate() {
    // The climb halts at a hidden object, so a change beneath a hidden ancestor asks for no frame.
    DisplayObject* object = this;
    while (object->visible_ && object->parent_) object = object->parent_;
    if (Stage* root = object->asStage()) root->requestRedraw();
}

void DisplayObject::setVisible(bool visible) {
    if (visible_ == visible) return;
    // The object must count as visible while the request climbs, or neither hiding nor showing it
    // would reach the stage.
    visible_ = true;
    invalidate();
    visible_ = visible;
}

Matrix DisplayObject::matrix() const {
    Point pivot;
    if (anchor_ != Point{}) {
        const Rect own = localBounds();
        pivot = {own.x + own.w * anchor_.x, own.y + own.h * anchor_.y};
    }
    Matrix m{scale_.x, 0, 0, scale_.y};
    if (rotation_ != 0) {
        const double angle = rotation_ * std::numbers::pi / 180;
        m = Matrix{std::cos(angle), std::sin(angle), -std::sin(angle), std::cos(angle)} * m;
    }
    // Solves for the translation that puts the pivot at the position. A 100 by 40 object with a
    // centred anchor, scale 2 and position (300, 200) has its pivot at (50, 20), which scales to
    // (100, 40), so the origin is (200, 160).
    const Point origin = position_ - m.apply(pivot);
    m.tx = origin.x;
    m.ty = origin.y;
    return m;
}

Matrix DisplayObject::stageMatrix() const {
    return parent_ ? parent_->stageMatrix() * matrix() : matrix();
}

Rect DisplayObject::bounds() const {
    return matrix().apply(clip_ ? localBounds().intersected(*clip_) : localBounds());
}

Rect DisplayObject::stageBounds() const {
    return parent_ ? parent_->stageMatrix().apply(bounds()) : bounds();
}

void DisplayObject::on(EventType type, Listener listener) {
    ownListeners_.push_back(listen(type, std::move(listener)));
}

Connection DisplayObject::listen(EventType type, Listener listener) {
    // Entries that are no longer wanted are swept here, when a new listener arrives, and not while
    // an event walks the list.
    std::erase_if(listeners_, [](const auto& entry) { return !entry.second.wanted(); });
    return listeners_.emplace_back(type, Callback<Event&>()).second.bind(std::move(listener));
}

void DisplayObject::dispatch(EventType type, std::optional<Point> local) {
    Event event{type, *this, localToGlobal(local.value_or(localBounds().centre()))};
    bubble(event);
}

void DisplayObject::bubble(Event& event) {
    // The route is fixed first: a listener that this event adds does not hear it, and one that it releases is skipped.
    struct Stop {
        Ref<DisplayObject> object;
        Point local;
        Callback<Event&> listener;
    };
    std::vector<Stop> route;
    for (DisplayObject* object = this; object; object = object->parent_) {
        for (const auto& [type, listener] : object->listeners_) {
            // The local point is fixed here too, so a listener that moves an object does not
            // change what later listeners are told.
            if (type == event.type) route.push_back({*object, object->globalToLocal(event.stagePosition), listener});
        }
    }
    for (const Stop& stop : route) {
        event.local = stop.local;
        if (stop.object) stop.listener(event);
    }
}

DisplayObject* DisplayObject::hitTest(Point inParent) {
    const Matrix toParent = matrix();
    // A scale of 0 has no inverse, so such an object cannot be hit; the test has to come before
    // the inversion.
    if (!visible_ || !toParent.invertible()) return nullptr;
    const Point local = toParent.inverse().apply(inParent);
    return !clip_ || clip_->contains(local) ? hitContent(local) : nullptr;
}

DisplayObject* DisplayObject::hitContent(Point local) {
    return mouseEnabled_ && localBounds().contains(local) ? this : nullptr;
}

void DisplayObject::draw(Renderer& renderer, DrawState state) {
    if (!visible_ || alpha_ <= 0) return;
    state.matrix = state.matrix * matrix();
    // The matrix already includes this object's own, as the clip is given in its own coordinates.
    // Intersecting means that a child can narrow the inherited clip but not widen it.
    if (clip_) state.clip = state.clip.intersected(state.matrix.apply(*clip_));
    if (state.clip.empty()) return;
    state.alpha *= std::min(alpha_, 1.0);
    if (tint_ != kWhite) state.tint = multiplied(state.tint, tint_);
    state.grey |= grey_;
    // An object's own glow replaces the inherited one, whereas alpha, tint and grey combine with
    // theirs.
    if (glow_) state.glow = &*glow_;
    drawContent(renderer, state);
}

void DisplayObject::drawPicture(Renderer& renderer, const DrawState& state, const Picture& picture, const Rect& area,
                                bool smooth) {
    if (picture.width() <= 0 || picture.height() <= 0 || area.empty()) return;
    const double sx = area.w / picture.width(), sy = area.h / picture.height();
    const Matrix placement = state.matrix * Matrix{sx, 0, 0, sy, area.x, area.y};
    renderer.clipTo(state.clip);
    if (state.glow) {
        // The radius is in picture pixels, so it is divided by the stretch: a blur of 8 on a
        // picture drawn at half size gives 8 / 2 / 0.5 = 8.
        const int radius = static_cast<int>(std::clamp(std::round(state.glow->blur / 2.0 / sy), 1.0, 64.0));
        // The halo is drawn first to lie beneath the picture, and is shifted by the radius so that
        // it reaches past the top and left edges.
        renderer.draw(picture.halo(radius, state.glow->strength),
                      placement * Matrix{1, 0, 0, 1, -1.0 * radius, -1.0 * radius},
                      {state.glow->colour, state.alpha * state.glow->alpha, true});
    }
    renderer.draw(state.grey ? picture.grey() : picture, placement, {state.tint, state.alpha, smooth});
}

}  // namespace talvero
