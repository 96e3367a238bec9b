/*
 * Keeps an ordered list of children that serves both drawing and hit testing: drawing runs
 * forwards, and hit testing backwards so that the topmost child is asked first. The list and each
 * child's parent pointer change together, and both directions of destruction undo the link.
 */
#include "display/display_container.h"

namespace talvero {

DisplayContainer::~DisplayContainer() {
    // Children may outlive the container, and a stale parent pointer would be followed by their
    // own destructors.
    for (DisplayObject* child : children_) child->parent_ = nullptr;
}

void DisplayContainer::addChildAt(DisplayObject& child, std::size_t index) {
    // Leaving first means that the index counts the list without the child, even when it only
    // moves within this container.
    child.removeFromParent();
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(std::min(index, children_.size())), &child);
    child.parent_ = this;
    child.invalidate();
}

void DisplayContainer::removeChild(DisplayObject& child) {
    if (child.parent_ != this) return;
    // The redraw request climbs through the parent pointer, so it has to go out before the link is
    // cut.
    child.invalidate();
    child.parent_ = nullptr;
    std::erase(children_, &child);
}

std::size_t DisplayContainer::childIndex(const DisplayObject& child) const {
    // An object that is not a child gives the number of children.
    return std::find(children_.begin(), children_.end(), &child) - children_.begin();
}

bool DisplayContainer::contains(const DisplayObject* object) const {
    while (object && object != this) object = object->parent();
    return object != nullptr;
}

void DisplayContainer::setMouseEnable(bool self, bool children) {
    setMouseEnabled(self);
    mouseChildren_ = children;
}

Rect DisplayContainer::localBounds() const {
    if (size_) return {{}, *size_};
    Rect all;
    for (const DisplayObject* child : children_) {
        if (child->visible()) all = all.united(child->bounds());
    }
    return all;
}

DisplayObject* DisplayContainer::hitContent(Point local) {
    if (!mouseEnabled() && !mouseChildren_) return nullptr;
    for (auto child = children_.rbegin(); child != children_.rend(); ++child) {
        DisplayObject* hit = (*child)->hitTest(local);
        if (!hit) continue;
        // A hit on a child that is not interactive goes to the container if that takes input;
        // otherwise the search continues with the children beneath.
        if (mouseChildren_ && hit->interactive()) return hit;
        if (mouseEnabled()) return this;
    }
    // The empty area between children counts only when a size was set.
    return size_ ? DisplayObject::hitContent(local) : nullptr;
}

void DisplayContainer::drawContent(Renderer& renderer, const DrawState& state) {
    for (DisplayObject* child : children_) child->draw(renderer, state);
}

}  // namespace talvero
