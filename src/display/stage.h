#pragma once

#include "display/display_container.h"

namespace talvero {

class TextInput;

/// The root of the display list, in device pixels. It turns the pointer into events and knows when to draw.
class Stage final : public DisplayContainer {
public:
    void pointerPressed(Point position);
    void pointerMoved(Point position);
    void pointerReleased(Point position);
    /// The present gesture is a drag: what was pressed gets an `Out`, and the release will be no click.
    void cancelClick();
    /// What a tap there would land on; the stage itself when nothing else.
    DisplayObject& objectAt(Point position);

    TextInput* focus() const;
    void setFocus(TextInput* field);

    /// Device pixels to a design pixel, for painting glyphs sharply.
    double textScale() const { return textScale_; }
    void setTextScale(double scale) { change(textScale_, scale); }

    void requestRedraw() { dirty_ = true; }
    bool needsRedraw() const { return dirty_; }
    void render(Renderer& renderer);

protected:
    Stage* asStage() override { return this; }

private:
    void send(EventType type, const Ref<DisplayObject>& target);
    void hover(const Ref<DisplayObject>& target);

    Point pointer_;
    bool down_ = false, dirty_ = true;
    double textScale_ = 1;
    Ref<DisplayObject> pressed_, hovered_;
    Ref<TextInput> focus_;
};

}  // namespace talvero
