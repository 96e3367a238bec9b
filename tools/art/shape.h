#pragma once

#include <vector>

#include "art/geometry.h"

namespace talvero::art {

/// An outline to fill, stroke or clip with. Where outlines of one shape overlap, they cut a hole.
class Shape {
public:
    enum class Verb { kMove, kLine, kCurve, kClose };
    struct Step {
        Verb verb;
        Point to, first, second;
    };

    Shape() = default;
    Shape(Box box);  // a box is a shape wherever one is asked for

    Shape& move(Point to);
    Shape& line(Point to);
    Shape& curve(Point first, Point second, Point to);
    /// A curve that leans towards one point.
    Shape& bend(Point towards, Point to);
    Shape& close();
    Shape& add(const Shape& other);

    const std::vector<Step>& steps() const { return steps_; }

private:
    std::vector<Step> steps_;
};

Shape rounded(Box box, double radius);
/// A box whose corners curve inwards, like a plaque.
Shape notched(Box box, double radius);
Shape ellipse(Box box);
Shape circle(Point centre, double radius);
Shape arc(Point centre, double radius, double from, double to);
Shape polyline(const std::vector<Point>& points);
Shape polygon(const std::vector<Point>& points);
Shape starShape(Point centre, double outer, double inner, int points = 5);
/// A brush stroke: pointed at both ends, bowed sideways by `bow`.
Shape leaf(Point from, Point to, double width, double bow = 0);

}  // namespace talvero::art
