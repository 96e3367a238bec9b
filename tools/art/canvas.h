#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "art/shape.h"
#include "art/theme.h"

struct _cairo;

namespace talvero::art {

/// What a shape is filled with: one colour, or colours spread evenly along a line or from a centre.
struct Ink {
    Ink(Color color) : colors{color} {}  // a colour is an ink wherever one is asked for

    std::vector<Color> colors;
    Point from, to;
    double radius = 0;
};

Ink linear(Point from, Point to, std::vector<Color> colors);
Ink vertical(Box box, std::vector<Color> colors);
Ink horizontal(Box box, std::vector<Color> colors);
Ink radial(Point centre, double radius, std::vector<Color> colors);

enum class Align { kCentre, kLeft };

struct Lettering {
    double size = 24;
    Color color = kBrown;
    Color outline = kClear;
    Color foot = kClear;  ///< when given, the letters shade from `color` down to this
    Align align = Align::kCentre;
    double maxWidth = 0;  ///< when given, a wider text shrinks to fit
};

class Canvas;
using Painter = std::function<void(Canvas&)>;

/// A box of a picture to paint in, with its origin at the top left.
class Canvas {
public:
    Canvas(_cairo* context, double width, double height) : context_(context), box_(0, 0, width, height) {}

    Box box() const { return box_; }
    double width() const { return box_.w; }
    double height() const { return box_.h; }
    Point centre() const { return box_.centre(); }
    /// Half the shorter side.
    double radius() const { return std::fmin(box_.w, box_.h) / 2; }

    void fill(const Shape& shape, const Ink& ink);
    void stroke(const Shape& shape, const Ink& ink, double width);
    void erase(const Shape& shape);
    /// The shape with an edge that fades out over `blur` pixels.
    void soft(const Shape& shape, Color color, double blur);
    /// An ellipse that fades from its middle to nothing.
    void glow(Box box, Color color);
    /// Paper grain over all that has been painted so far.
    void grain(double strength = 1);

    /// `at` is the middle of the text, or of its left edge.
    void text(std::string_view text, Point at, const Lettering& style = {});
    /// A colour emoji `size` pixels high, with an inked edge.
    void emoji(std::string_view glyph, Point centre, double size, Color edge = kInk.alpha(0.55));

    /// Runs a painter as if `box` were the whole canvas.
    void paint(Box box, const Painter& painter);
    void clipped(const Shape& shape, const Painter& painter);
    void faded(double opacity, const Painter& painter);
    /// Rotates and scales about `pivot`; a negative factor mirrors.
    void turned(Point pivot, double angle, Point scale, const Painter& painter);

private:
    void trace(const Shape& shape);
    void dip(const Ink& ink);

    _cairo* context_;
    Box box_;
};

}  // namespace talvero::art
