/*
 * Builds outlines as lists of move, line, curve and close steps. The members append steps and
 * return the shape for chaining, and the free functions are made from them. Rounded forms go
 * through cornered(), while arcs, stars and polygons go through line(), which opens an empty
 * outline by itself.
 */
#include "art/shape.h"

#include <algorithm>

namespace talvero::art {
namespace {

/// How far a Bézier handle reaches along its tangent to draw a quarter circle.
constexpr double kHandle = 0.5523;

void quarter(Shape& shape, Point from, Point corner, Point to) {
    shape.curve(from + (corner - from) * kHandle, to + (corner - to) * kHandle, to);
}

Shape cornered(Box box, double rx, double ry, bool inwards) {
    // The corners run clockwise from the top right. before[i] leads from a corner back to where
    // its incoming side ends, after[i] to where the next side starts.
    const Point corners[] = {box.at(1, 0), box.at(1, 1), box.at(0, 1), box.at(0, 0)};
    const Point before[] = {{-rx, 0}, {0, -ry}, {rx, 0}, {0, ry}};
    const Point after[] = {{0, ry}, {-rx, 0}, {0, -ry}, {rx, 0}};
    Shape shape;
    shape.move(corners[3] + after[3]);
    for (int i = 0; i < 4; ++i) {
        const Point from = corners[i] + before[i];
        shape.line(from);
        // Aiming at the corner rounds it off; aiming at from + after[i], the point diagonally
        // inside the box, scoops it out instead.
        quarter(shape, from, inwards ? from + after[i] : corners[i], corners[i] + after[i]);
    }
    return shape.close();
}

}  // namespace

Shape::Shape(Box box) {
    move(box.at(0, 0)).line(box.at(1, 0)).line(box.at(1, 1)).line(box.at(0, 1)).close();
}

Shape& Shape::move(Point to) {
    steps_.push_back({Verb::kMove, to});
    return *this;
}

Shape& Shape::line(Point to) {
    steps_.push_back({steps_.empty() ? Verb::kMove : Verb::kLine, to});
    return *this;
}

Shape& Shape::curve(Point first, Point second, Point to) {
    steps_.push_back({Verb::kCurve, to, first, second});
    return *this;
}

Shape& Shape::bend(Point towards, Point to) {
    // The last step must have an end point, so an empty shape or one just closed needs a move()
    // first.
    const Point from = steps_.back().to;
    // Two thirds of the way to a single handle gives the two handles of the same curve: from (0,
    // 0) towards (3, 6) to (6, 0) yields (2, 4) and (4, 4).
    return curve(from + (towards - from) * (2.0 / 3), to + (towards - to) * (2.0 / 3), to);
}

Shape& Shape::close() {
    steps_.push_back({Verb::kClose});
    return *this;
}

Shape& Shape::add(const Shape& other) {
    steps_.insert(steps_.end(), other.steps_.begin(), other.steps_.end());
    return *this;
}

Shape rounded(Box box, double radius) {
    // The absolute value keeps the upper limit from falling below the lower one for a box of
    // negative size.
    radius = std::clamp(radius, 0.0, std::abs(std::min(box.w, box.h)) / 2);
    return cornered(box, radius, radius, false);
}

Shape notched(Box box, double radius) {
    return cornered(box, radius, radius, true);
}

Shape ellipse(Box box) {
    return cornered(box, box.w / 2, box.h / 2, false);
}

Shape circle(Point centre, double radius) {
    return ellipse(around(centre, 2 * radius, 2 * radius));
}

Shape arc(Point centre, double radius, double from, double to) {
    constexpr int kPieces = 40;
    Shape shape;
    for (int i = 0; i <= kPieces; ++i) shape.line(centre + polar(from + (to - from) * i / kPieces, radius));
    return shape;
}

Shape polyline(const std::vector<Point>& points) {
    Shape shape;
    for (const Point point : points) shape.line(point);
    return shape;
}

Shape polygon(const std::vector<Point>& points) {
    return polyline(points).close();
}

Shape starShape(Point centre, double outer, double inner, int points) {
    Shape shape;
    // Even steps are tips and odd ones dents, starting at the top; five points make ten steps of
    // 36 degrees.
    for (int i = 0; i < 2 * points; ++i) shape.line(centre + polar(kPi * i / points - kPi / 2, i % 2 ? inner : outer));
    return shape.close();
}

Shape leaf(Point from, Point to, double width, double bow) {
    const Point along = to - from, middle = from + along * 0.5;
    const Point across = polar(std::atan2(along.y, along.x) - kPi / 2, 1);
    Shape shape;
    // Such a curve passes halfway to its handle. A width of 7 and a bow of 4 put the handles at 15
    // and 1, so the edges pass at 7.5 and 0.5, which is 7 apart.
    shape.move(from).bend(middle + across * (2 * bow + width), to).bend(middle + across * (2 * bow - width), from);
    return shape.close();
}

}  // namespace talvero::art
