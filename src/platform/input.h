#pragma once

#include <string>

#include "platform/geometry.h"

namespace talvero {

enum class Key { Back, Backspace, Delete, Left, Right, Home, End, Enter };

/// What a window, or a script in its place, tells the application. Positions are in device pixels.
class InputListener {
public:
    virtual ~InputListener() = default;

    virtual void pointerPressed(Point position) = 0;
    virtual void pointerMoved(Point position) = 0;
    virtual void pointerReleased(Point position) = 0;
    virtual void keyPressed(Key key) = 0;
    virtual void textEntered(const std::string& text) = 0;
    /// What the input method is still putting together; empty when it has stopped.
    virtual void textComposed(const std::string& text) = 0;

    virtual void resized(Size size) = 0;
    virtual void activated() = 0;
    /// The window's content is gone and has to be drawn again.
    virtual void exposed() = 0;
};

}  // namespace talvero
