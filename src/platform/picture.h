#pragma once

#include <array>
#include <functional>
#include <memory>

#include "platform/geometry.h"
#include "platform/pixels.h"

namespace talvero {

/// A renderer's copy of a picture.
class Texture {
public:
    virtual ~Texture() = default;
};

/// A shared, unchanging picture. Copies are cheap, and one lives for as long as anything shows it.
///
/// A picture that knows how to paint itself does so only when it is first drawn, keeps nothing but the texture
/// afterwards, and paints again should the renderer lose that.
class Picture {
public:
    using Painter = std::function<Pixels()>;

    Picture() = default;
    /// `painted`, when given, saves the first call of `painter`.
    Picture(Size size, Painter painter, Pixels painted = {});
    explicit Picture(Pixels pixels);
    /// One pixel of 0xAARRGGBB, to be stretched.
    static Picture solid(std::uint32_t argb);

    explicit operator bool() const { return data_ != nullptr; }
    bool operator==(const Picture&) const = default;
    Size size() const;
    double width() const { return size().w; }
    double height() const { return size().h; }

    /// A region as a picture of its own; what lies outside this one is transparent. Asking twice gives the same one.
    Picture part(const Rect& region) const;
    Picture leftHalf() const;
    Picture rightHalf() const;
    Picture grey() const;
    Picture halo(int radius, int strength) const;

    Pixels pixels() const;
    /// The colour of a one-pixel picture, which a renderer fills instead of copying.
    std::optional<std::uint32_t> solidColour() const;
    /// For the renderer: takes the pixels for uploading, and the place to keep the result.
    Pixels takePixels() const;
    std::unique_ptr<Texture>& texture() const;

private:
    struct Data;
    using Variant = std::array<int, 5>;
    Picture derived(const Variant& variant, Size size, std::function<Pixels(const Pixels&)> change) const;

    std::shared_ptr<Data> data_;
};

}  // namespace talvero
