/*
 * Shows one picture, either at its own size or stretched to a fixed one, and leaves placing,
 * tinting and clipping to its base class.
 */
#pragma once

#include "display/display_object.h"

namespace talvero {

class Bitmap : public DisplayObject {
public:
    explicit Bitmap(Picture picture = {}) : picture_(std::move(picture)) {}

    const Picture& picture() const { return picture_; }
    void setPicture(const Picture& picture) { change(picture_, picture); }
    /// Stretches whichever picture it shows to this size.
    void setSize(Size size) { change(size_, std::optional(size)); }

    // Without a fixed size the bounds follow the picture, so an anchored bitmap stays on its
    // anchor when the picture is replaced.
    Rect localBounds() const override { return {{}, size_.value_or(picture_.size())}; }

protected:
    void drawContent(Renderer& renderer, const DrawState& state) override {
        drawPicture(renderer, state, picture_, localBounds(), /*smooth=*/true);
    }

private:
    Picture picture_;
    std::optional<Size> size_;
};

}  // namespace talvero
