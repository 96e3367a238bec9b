#pragma once

// Shared by the platform's own sources; nothing above this layer sees SDL.

#include <cstring>
#include <memory>

#include <SDL.h>

#include "platform/pixels.h"

namespace talvero {

template <auto Free>
struct FreeWith {
    void operator()(auto* object) const { Free(object); }
};
using SdlSurface = std::unique_ptr<SDL_Surface, FreeWith<SDL_FreeSurface>>;

/// `surface` is ARGB8888.
inline Pixels pixelsOf(const SDL_Surface& surface) {
    Pixels pixels(surface.w, surface.h);
    for (int y = 0; y < pixels.height && pixels.width > 0; ++y) {
        std::memcpy(pixels.row(y), static_cast<const char*>(surface.pixels) + y * surface.pitch, pixels.width * 4);
    }
    return pixels;
}

}  // namespace talvero
