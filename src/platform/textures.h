#pragma once

#include <compare>
#include <map>

#include "platform/picture.h"
#include "platform/sdl.h"

namespace talvero {

/// The form in which a picture is wanted on the screen.
struct Shape {
    int width = 0, height = 0;
    int flip = SDL_FLIP_NONE;
    bool smooth = false;

    auto operator<=>(const Shape&) const = default;
};

class SdlTexture final : public Texture {
public:
    SdlTexture(const std::shared_ptr<SDL_Renderer>& renderer, SDL_TextureAccess access, int width, int height,
               bool isOpaque);
    ~SdlTexture() override;

    /// Null when the device has refused it.
    SDL_Texture* const handle;
    const bool opaque;
    /// Rises with every texture that is made.
    const std::uint64_t serial;
    const std::weak_ptr<SDL_Renderer> owner;
};

/// One renderer's copies of the pictures.
class Textures {
public:
    explicit Textures(std::shared_ptr<SDL_Renderer> renderer) : renderer_(std::move(renderer)) {}

    /// Uploaded at first use, and kept by the picture.
    const SdlTexture& of(const Picture& picture);
    /// A copy that is stretched and mirrored already, which in software is many times faster to draw.
    const SdlTexture& shaped(const Picture& picture, const Shape& shape);
    /// Between frames: drops the shaped copies that have waited longest, down to this many pixels or to those that
    /// the frame has used.
    void trim(std::size_t budget);
    /// Every picture is uploaded again when it is next asked for.
    void forget();

private:
    struct Copy {
        std::unique_ptr<SdlTexture> texture;
        std::uint64_t lastFrame = 0;
    };

    std::shared_ptr<SDL_Renderer> renderer_;
    /// By the serial of the texture that they were made from.
    std::map<std::pair<std::uint64_t, Shape>, Copy> copies_;
    std::size_t copiedPixels_ = 0;
    std::uint64_t frame_ = 0, lastLostSerial_ = 0;
};

}  // namespace talvero
