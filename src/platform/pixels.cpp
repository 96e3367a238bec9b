/*
 * Decodes, cuts, recolours, blurs and saves pictures held as rows of 32-bit pixels. SDL surfaces
 * are laid directly over that memory, so decoding and saving need no extra copy of the pixels. The
 * `Pixels` constructor bounds both sides, and `decodePicture` refuses larger pictures instead of
 * letting them be trimmed. `halo` builds on `cut` for its margin and on two passes of the blur.
 */
#include "platform/pixels.h"

#include <algorithm>

#include <SDL_image.h>

#include "platform/numbers.h"
#include "platform/sdl.h"

namespace talvero {
namespace {

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";

/// Asked before decoding, so that a few hostile bytes cannot demand gigabytes.
bool claimsHugeSize(std::string_view png) {
    // A PNG starts with 8 bytes of signature, then 4 of length and 4 of type, so the width is at
    // 16 and the height at 20. A file too short to hold both is refused as well.
    return png.size() < 24 || bigEndianAt(png, 16) > kMaxPictureSide || bigEndianAt(png, 20) > kMaxPictureSide;
}

/// It shares their memory.
SdlSurface surfaceOver(const Pixels& pixels, SDL_PixelFormatEnum format) {
    // The surface neither copies nor frees the pixels, so they have to outlive it. The cast is
    // there because SDL takes no const memory; `decodePicture` does write through it.
    return SdlSurface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(pixels.data.data()), pixels.width,
                                                         pixels.height, 32, pixels.width * 4, format));
}

/// A box blur along the rows of `values`, written out transposed so that two calls blur both ways.
std::vector<int> blurAndTranspose(const std::vector<int>& values, int width, int height, int radius) {
    std::vector<int> result(values.size());
    for (int y = 0; y < height; ++y) {
        const int* row = values.data() + y * width;
        int sum = 0;
        // A running sum: one value enters at the right and one leaves at the left, so the cost
        // doesn't grow with the radius. Starting at -radius fills the window before the first
        // result. Values outside the row count as zero: with radius 1, the row 9, 0, 0 becomes 3,
        // 3, 0.
        for (int x = -radius; x < width; ++x) {
            if (x + radius < width) sum += row[x + radius];
            if (x - radius > 0) sum -= row[x - radius - 1];
            if (x >= 0) result[x * height + y] = sum / (2 * radius + 1);
        }
    }
    return result;
}

}  // namespace

Pixels::Pixels(int w, int h, std::uint32_t fill)
    : width(std::clamp(w, 0, kMaxPictureSide)),
      height(std::clamp(h, 0, kMaxPictureSide)),
      data(static_cast<std::size_t>(width) * height, fill) {}

bool Pixels::opaque() const {
    // Alpha is the top byte, so one comparison tests it whatever the colour.
    return std::all_of(data.begin(), data.end(), [](std::uint32_t pixel) { return pixel >= 0xFF000000; });
}

Pixels Pixels::cut(int x, int y, int w, int h) const {
    Pixels part(w, h);
    // For x = -2 and w = 5 on a picture 10 wide, columns 0 to 2 are copied to columns 2 to 4 of
    // the part. A region wholly outside leaves left >= right and copies nothing.
    const int left = std::max(x, 0), right = std::min(x + part.width, width);
    for (int line = std::max(y, 0); left < right && line < std::min(y + part.height, height); ++line) {
        std::copy(row(line) + left, row(line) + right, part.row(line - y) + (left - x));
    }
    return part;
}

std::optional<Pixels> decodePicture(std::string_view file) {
    const bool png = file.starts_with(kPngSignature);
    // Only these two signatures get as far as the decoder. A JPEG's size isn't looked at until it
    // is decoded.
    if (png ? claimsHugeSize(file) : !file.starts_with("\xFF\xD8")) return std::nullopt;
    const SdlSurface decoded(IMG_Load_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1));
    if (!decoded || decoded->w > kMaxPictureSide || decoded->h > kMaxPictureSide) return std::nullopt;
    Pixels pixels(decoded->w, decoded->h);
    // Without this, SDL would blend translucent pixels with the empty target instead of copying
    // them with their alpha.
    SDL_SetSurfaceBlendMode(decoded.get(), SDL_BLENDMODE_NONE);
    const SdlSurface target = surfaceOver(pixels, SDL_PIXELFORMAT_ARGB8888);
    if (SDL_BlitSurface(decoded.get(), nullptr, target.get(), nullptr) != 0) return std::nullopt;
    return pixels;
}

std::optional<std::string> pngText(std::string_view file, std::string_view key) {
    if (!file.starts_with(kPngSignature)) return std::nullopt;
    constexpr std::size_t kFraming = 12;  // length, type and checksum
    for (file.remove_prefix(kPngSignature.size()); file.size() >= kFraming;) {
        const std::size_t length = bigEndianAt(file, 0);
        // Subtracting from the size can't wrap, as the loop guarantees 12 bytes. A chunk that
        // claims more than is left ends the search.
        if (length > file.size() - kFraming) break;
        const std::string_view content = file.substr(8, length);
        // The key ends at the first zero byte, so its position must match too: "Foo" doesn't find
        // "Foobar".
        if (file.substr(4, 4) == "tEXt" && content.find('\0') == key.size() && content.starts_with(key)) {
            return std::string(content.substr(key.size() + 1));
        }
        file.remove_prefix(length + kFraming);
    }
    return std::nullopt;
}

bool savePng(const Pixels& pixels, const std::string& path) {
    // This format has 32 bits per pixel but ignores the top byte, so the file is saved without
    // alpha.
    const SdlSurface surface = surfaceOver(pixels, SDL_PIXELFORMAT_RGB888);
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

Pixels greyscale(Pixels pixels) {
    for (std::uint32_t& pixel : pixels.data) {
        // The weights add up to 256, so white stays 255 after the shift; pure red gives 255 * 77
        // >> 8 = 76.
        const std::uint32_t luma = ((pixel >> 16 & 255) * 77 + (pixel >> 8 & 255) * 150 + (pixel & 255) * 29) >> 8;
        pixel = (pixel & 0xFF000000) | luma * 0x010101;
    }
    return pixels;
}

Pixels halo(const Pixels& pixels, int radius, int strength) {
    // Starting at -radius puts a transparent margin on every side for the blur to spread into.
    Pixels result = pixels.cut(-radius, -radius, pixels.width + 2 * radius, pixels.height + 2 * radius);
    std::vector<int> alpha(result.data.size());
    std::transform(result.data.begin(), result.data.end(), alpha.begin(), [](std::uint32_t p) { return p >> 24; });
    alpha = blurAndTranspose(alpha, result.width, result.height, radius);
    // The first pass left the values transposed, so width and height change places, and this pass
    // turns them back.
    alpha = blurAndTranspose(alpha, result.height, result.width, radius);
    std::transform(alpha.begin(), alpha.end(), result.data.begin(), [strength](int value) {
        // Strength makes up for what the blur thinned out: 100 at strength 3 would be 300 and is
        // capped at 255.
        return static_cast<std::uint32_t>(std::min(255, value * strength)) << 24 | kWhite;
    });
    return result;
}

}  // namespace talvero
