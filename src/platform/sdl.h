/*
 * Converts the platform's types to and from SDL's: surfaces into pixels, rectangles into
 * whole-pixel ones, and a paint's tint and alpha into colours that multiply a texture or a solid
 * fill.
 */
#pragma once

// Shared by the platform's own sources; nothing above this layer sees SDL.

#include <cstring>
#include <memory>

#include <SDL.h>

#include "platform/renderer.h"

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
        // Copied row by row, since a surface may pad its rows: at width 3 and pitch 16, only 12
        // bytes of each row are pixels.
        std::memcpy(pixels.row(y), static_cast<const char*>(surface.pixels) + y * surface.pitch, pixels.width * 4);
    }
    return pixels;
}

inline SDL_Rect toSdl(const Rect& whole) {
    // The casts cut off fractions, so the edges must have been rounded already.
    return {static_cast<int>(whole.x), static_cast<int>(whole.y), static_cast<int>(whole.w), static_cast<int>(whole.h)};
}

inline SDL_Color modulation(const Paint& paint) {
    // The tint's top byte is ignored; opacity comes from `alpha` alone, where 0.5 gives 127.5 and
    // rounds to 128.
    return {static_cast<Uint8>(paint.tint >> 16), static_cast<Uint8>(paint.tint >> 8), static_cast<Uint8>(paint.tint),
            static_cast<Uint8>(std::lround(std::clamp(paint.alpha, 0.0, 1.0) * 255))};
}

inline SDL_Color modulated(std::uint32_t argb, SDL_Color by) {
    const auto channel = [argb](int shift, Uint8 factor) {
        // Multiplies before dividing, so 200 by 128 gives 100, and a factor of 255 changes
        // nothing.
        return static_cast<Uint8>((argb >> shift & 255) * factor / 255);
    };
    return {channel(16, by.r), channel(8, by.g), channel(0, by.b), channel(24, by.a)};
}

inline int flipOf(const Matrix& upright) {
    return (upright.a < 0 ? SDL_FLIP_HORIZONTAL : 0) | (upright.d < 0 ? SDL_FLIP_VERTICAL : 0);
}

}  // namespace talvero
