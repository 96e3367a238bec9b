#pragma once

#include <memory>
#include <vector>

#include "platform/picture.h"

struct SDL_Renderer;
struct SDL_Window;

namespace talvero {

struct Paint {
    /// Multiplies the picture's colours.
    Colour tint = kWhite;
    double alpha = 1;
    bool smooth = false;

    bool operator==(const Paint&) const = default;
};

/// One picture of a frame, in device pixels.
struct Draw {
    Picture picture;
    /// The whole pixels that it lies on, and those of them that its clip leaves.
    Rect area, visible;
    Matrix placement;
    Paint paint;
};

/// Draws pictures in device pixels: into a window, on the GPU where there is one, or in software into memory.
///
/// A frame is collected first and compared with the one before. In software only what differs is painted again.
class Renderer {
public:
    explicit Renderer(SDL_Window& window);
    explicit Renderer(Size size);
    ~Renderer();

    bool ready() const;
    Size size() const;

    void beginFrame();
    void clipTo(const Rect& area);
    /// `placement` maps the picture's pixels to the device's.
    void draw(const Picture& picture, const Matrix& placement, const Paint& paint);
    void endFrame();
    /// What the last frame was made of, from the bottom to the top.
    const std::vector<Draw>& lastFrame() const;
    Pixels screenshot() const;

    /// After the window has lost its contents: the next frame is painted whole.
    void forgetFrame();
    /// After the device has lost them: every picture is uploaded again when it is next drawn.
    void forgetTextures();

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace talvero
