#pragma once

#include "display/display_object.h"

namespace talvero {

/// Draws its children in order, the last on top. It does not own them: a child leaves when it is destroyed.
class DisplayContainer : public DisplayObject {
public:
    ~DisplayContainer() override;

    const std::vector<DisplayObject*>& children() const { return children_; }
    /// On top; a child that is already here, or in another container, moves.
    void addChild(DisplayObject& child) { addChildAt(child, children_.size()); }
    void addChildAt(DisplayObject& child, std::size_t index);
    void removeChild(DisplayObject& child);
    std::size_t childIndex(const DisplayObject& child) const;
    /// Whether `object` is this container or lies somewhere inside it.
    bool contains(const DisplayObject* object) const;

    /// Whether the container itself takes input, and whether its children do.
    void setMouseEnable(bool self, bool children);
    /// Fixes its bounds, which are otherwise those of its visible children; the whole area then takes taps.
    void setSize(Size size) { change(size_, std::optional(size)); }

    Rect localBounds() const override;

protected:
    DisplayObject* hitContent(Point local) override;
    void drawContent(Renderer& renderer, const DrawState& state) override;
    bool interactive() const override { return true; }

private:
    std::vector<DisplayObject*> children_;
    std::optional<Size> size_;
    bool mouseChildren_ = true;
};

}  // namespace talvero
