#pragma once

#include "platform/renderer.h"
#include "platform/sdl.h"

namespace talvero::bench {

/// Frames as plain calls to SDL's software renderer: the same pictures at the same places, with nothing of the client
/// in between. Everything is worked out and uploaded by `record`, so that `replay` is only SDL's time.
class Floor {
public:
    explicit Floor(Size size);

    /// No draws stand for a tick in which the client had nothing to draw.
    void record(const std::vector<Draw>& draws);
    void replay(std::size_t frame) const;
    Pixels screenshot() const { return pixelsOf(*surface_); }

private:
    struct Call {
        /// Null for a fill.
        SDL_Texture* texture = nullptr;
        SDL_Rect area{}, clip{};
        SDL_Color colour{};
        SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
        SDL_ScaleMode scale = SDL_ScaleModeNearest;
        int flip = SDL_FLIP_NONE;
        double degrees = 0;
    };
    struct Upload {
        Picture picture;
        SDL_Texture* texture;
        bool opaque;
    };

    Call callFor(const Draw& draw);
    const Upload& upload(const Picture& picture);

    SdlSurface surface_;
    std::unique_ptr<SDL_Renderer, FreeWith<SDL_DestroyRenderer>> renderer_;
    std::vector<Upload> uploads_;
    std::vector<std::vector<Call>> frames_;
};

}  // namespace talvero::bench
