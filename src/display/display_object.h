#pragma once

#include <optional>
#include <vector>

#include "display/ref.h"
#include "platform/renderer.h"
#include "platform/signal.h"

namespace talvero {

class DisplayContainer;
class DisplayObject;
class Stage;

enum class EventType { Press, Move, Release, Out, Click };

/// A pointer event. It goes to its target and then to each of the target's ancestors.
struct Event {
    EventType type;
    /// Null once a listener has released it.
    Ref<DisplayObject> target;
    /// In device pixels; `globalToLocal` gives it in any object's coordinates.
    Point stagePosition;
    /// In the coordinates of the object whose listener is being called.
    Point local;
};
using Listener = std::function<void(Event&)>;

struct Glow {
    Colour colour = kWhite;
    double alpha = 1;
    int blur = 4;
    int strength = 1;

    bool operator==(const Glow&) const = default;
};

/// What an object inherits from its ancestors while the tree is drawn.
struct DrawState {
    Matrix matrix;
    Rect clip;
    Colour tint = kWhite;
    double alpha = 1;
    bool grey = false;
    const Glow* glow = nullptr;
};

/// A node of the display list.
///
/// It is placed by its pivot: the pivot lies at `position` in the parent, and scale and rotation go about it. The
/// pivot is the top-left corner unless an anchor (a fraction of the object's size) says otherwise.
class DisplayObject : public Referable {
public:
    virtual ~DisplayObject();

    DisplayContainer* parent() const { return parent_; }
    /// Null while it is not on the stage.
    Stage* stage();
    void removeFromParent();

    Point position() const { return position_; }
    double x() const { return position_.x; }
    double y() const { return position_.y; }
    void setPosition(Point position) { change(position_, position); }
    void setX(double x) { setPosition({x, position_.y}); }
    void setY(double y) { setPosition({position_.x, y}); }
    Point scale() const { return scale_; }
    /// A negative factor mirrors.
    void setScale(double x, double y) { change(scale_, {x, y}); }
    void setScale(double both) { setScale(both, both); }
    double rotation() const { return rotation_; }
    void setRotation(double degrees) { change(rotation_, degrees); }
    void setAnchor(Point fraction) { change(anchor_, fraction); }

    double alpha() const { return alpha_; }
    void setAlpha(double alpha) { change(alpha_, alpha); }
    bool visible() const { return visible_; }
    void setVisible(bool visible);
    /// Multiplies the colours of the object and of all it holds.
    void setTint(Colour tint) { change(tint_, tint); }
    bool grey() const { return grey_; }
    void setGrey(bool grey) { change(grey_, grey); }
    void setGlow(std::optional<Glow> glow) { change(glow_, glow); }
    /// Nothing is drawn or hit outside this rectangle of the object's own coordinates.
    const std::optional<Rect>& clip() const { return clip_; }
    void setClip(std::optional<Rect> clip) { change(clip_, clip); }

    /// What it covers, in its own coordinates.
    virtual Rect localBounds() const = 0;
    /// What it covers in its parent.
    Rect bounds() const;
    double width() const { return bounds().w; }
    double height() const { return bounds().h; }
    Rect stageBounds() const;
    Point localToGlobal(Point local) const { return stageMatrix().apply(local); }
    Point globalToLocal(Point global) const { return stageMatrix().inverse().apply(global); }

    bool mouseEnabled() const { return mouseEnabled_; }
    void setMouseEnabled(bool enabled) { mouseEnabled_ = enabled; }
    /// A listener that lives as long as this object.
    void on(EventType type, Listener listener);
    /// A listener on somebody else's object, which lives as long as its connection.
    Connection listen(EventType type, Listener listener);
    /// Sends an event as if the pointer had caused it at `local`, by default the object's middle.
    void dispatch(EventType type, std::optional<Point> local = {});
    /// The object that a pointer at this point of the parent lands on. Bounds count, not pixels.
    DisplayObject* hitTest(Point inParent);

    void draw(Renderer& renderer, DrawState state);

protected:
    /// Has the stage drawn again, if this object can be seen on it.
    void invalidate();
    template <class T>
    void change(T& field, const T& value) {
        if (field == value) return;
        field = value;
        invalidate();
    }

    virtual DisplayObject* hitContent(Point local);
    virtual void drawContent(Renderer& renderer, const DrawState& state) = 0;
    /// Whether a pointer that lands on it is its own affair, rather than its container's.
    virtual bool interactive() const { return !listeners_.empty(); }
    virtual Stage* asStage() { return nullptr; }
    /// Draws a picture over `area` with the inherited colours and filters.
    static void drawPicture(Renderer& renderer, const DrawState& state, const Picture& picture, const Rect& area,
                            bool smooth);

private:
    friend class DisplayContainer;
    friend class Stage;

    Matrix matrix() const;
    Matrix stageMatrix() const;
    void bubble(Event& event);

    DisplayContainer* parent_ = nullptr;
    Point position_, scale_{1, 1}, anchor_;
    double rotation_ = 0, alpha_ = 1;
    Colour tint_ = kWhite;
    bool visible_ = true, grey_ = false, mouseEnabled_ = true;
    std::optional<Glow> glow_;
    std::optional<Rect> clip_;
    std::vector<std::pair<EventType, Callback<Event&>>> listeners_;
    std::vector<Connection> ownListeners_;
};

/// Gives a display class the chainable calls with which layouts are written, each returning the class itself.
template <class Self, class Base>
class Fluent : public Base {
public:
    using Base::Base;

    /// Puts its top-left corner there.
    Self& at(Point position) { return anchoredAt({0, 0}, position); }
    // These hold while the size changes: a text is replaced, or a picture arrives.
    Self& centredAt(Point position) { return anchoredAt({0.5, 0.5}, position); }
    Self& topCentreAt(Point position) { return anchoredAt({0.5, 0}, position); }
    Self& topRightAt(Point position) { return anchoredAt({1, 0}, position); }
    Self& anchoredAt(Point fraction, Point position) {
        this->setAnchor(fraction);
        this->setPosition(position);
        return self();
    }
    Self& scaled(double factor) {
        this->setScale(factor);
        return self();
    }
    Self& shown(bool visible) {
        this->setVisible(visible);
        return self();
    }
    Self& onTap(Action action) {
        this->setMouseEnabled(true);
        this->on(EventType::Click, [action = std::move(action)](Event&) { action(); });
        return self();
    }

private:
    Self& self() { return static_cast<Self&>(*this); }
};

}  // namespace talvero
