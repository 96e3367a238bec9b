#pragma once

#include <memory>

#include "platform/picture.h"

struct SDL_Renderer;
struct SDL_Window;

namespace talvero {

struct Paint {
    /// Multiplies the picture's colours.
    Colour tint = kWhite;
    double alpha = 1;
    bool smooth = false;
};

/// Draws pictures in device pixels: into a window, on the GPU where there is one, or in software into memory.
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
    Pixels screenshot() const;

    /// After the device has lost them: every picture is uploaded again when it is next drawn.
    void forgetTextures();

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace talvero
