#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/pixels.h"

namespace talvero {

/// The face registered as "ShaoER". It also stands in for the device font.
class Fonts {
public:
    /// Takes the first of the files that can draw, with a warning for each one before it that cannot.
    explicit Fonts(const std::vector<std::string>& files);
    ~Fonts();

    /// False when none of the files could draw; nothing is drawn then.
    bool loaded() const;
    /// Why nothing can be drawn, naming the files; empty when one of them could draw.
    const std::string& error() const { return error_; }
    /// Independent of the window's resolution, so that a layout is the same on every device.
    double advance(char32_t character, double size);
    /// Paints a glyph whose baseline starts at (x, y).
    void paint(Pixels& target, char32_t character, int pixelSize, Colour colour, int x, int y);

private:
    struct Face;
    std::unique_ptr<Face> face_;
    std::string error_;
};

}  // namespace talvero
