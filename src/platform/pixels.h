#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvero {

/// 0xRRGGBB.
using Colour = std::uint32_t;
constexpr Colour kWhite = 0xFFFFFF;

/// A picture in memory: rows of 0xAARRGGBB, not premultiplied.
struct Pixels {
    int width = 0, height = 0;
    std::vector<std::uint32_t> data;

    Pixels() = default;
    Pixels(int w, int h, std::uint32_t fill = 0);

    std::uint32_t* row(int y) { return data.data() + static_cast<std::size_t>(y) * width; }
    const std::uint32_t* row(int y) const { return data.data() + static_cast<std::size_t>(y) * width; }
    /// Transparent outside the picture.
    std::uint32_t at(int x, int y) const { return x >= 0 && x < width && y >= 0 && y < height ? row(y)[x] : 0; }
    bool opaque() const;
    /// A copy of a region; what lies outside the picture comes out transparent.
    Pixels cut(int x, int y, int w, int h) const;
};

/// No side of a picture is longer: it is what phones take as a texture.
constexpr int kMaxPictureSide = 8192;

/// PNG or JPEG.
std::optional<Pixels> decodePicture(std::string_view file);
/// The value of a PNG file's text chunk.
std::optional<std::string> pngText(std::string_view file, std::string_view key);
bool savePng(const Pixels& pixels, const std::string& path);

Pixels greyscale(Pixels pixels);
/// A white halo in the shape of the picture, larger by `radius` on every side.
Pixels halo(const Pixels& pixels, int radius, int strength);

}  // namespace talvero
