#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>

namespace talvero {

template <class T>
concept Arithmetic = std::integral<T> || std::floating_point<T>;

// These take any mix of whole and real numbers, so that layouts can be written without casts.

struct Point {
    double x = 0, y = 0;

    constexpr Point() = default;
    constexpr Point(Arithmetic auto px, Arithmetic auto py) : x(static_cast<double>(px)), y(static_cast<double>(py)) {}

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator*(double factor) const { return {x * factor, y * factor}; }
    constexpr bool operator==(const Point&) const = default;
    double length() const { return std::hypot(x, y); }
};

struct Size {
    double w = 0, h = 0;

    constexpr Size() = default;
    constexpr Size(Arithmetic auto width, Arithmetic auto height)
        : w(static_cast<double>(width)), h(static_cast<double>(height)) {}

    constexpr Point centre() const { return {w / 2, h / 2}; }
    constexpr bool operator==(const Size&) const = default;
};

struct Rect {
    double x = 0, y = 0, w = 0, h = 0;

    constexpr Rect() = default;
    constexpr Rect(Point origin, Size size) : x(origin.x), y(origin.y), w(size.w), h(size.h) {}
    constexpr Rect(Arithmetic auto left, Arithmetic auto top, Arithmetic auto width, Arithmetic auto height)
        : Rect(Point(left, top), Size(width, height)) {}

    constexpr Point origin() const { return {x, y}; }
    constexpr Size size() const { return {w, h}; }
    constexpr Point centre() const { return {x + w / 2, y + h / 2}; }
    constexpr double right() const { return x + w; }
    constexpr double bottom() const { return y + h; }
    constexpr bool empty() const { return w <= 0 || h <= 0; }
    constexpr bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
    constexpr Rect grown(double by) const { return {x - by, y - by, w + 2 * by, h + 2 * by}; }
    constexpr bool operator==(const Rect&) const = default;

    Rect intersected(const Rect& other) const;
    /// The smallest rectangle around both; an empty one counts for nothing.
    Rect united(const Rect& other) const;
};

/// An affine transform: x' = a·x + c·y + tx, y' = b·x + d·y + ty.
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The upright box around the transformed rectangle.
    Rect apply(const Rect& rect) const;
    /// `inner` first, then this.
    Matrix operator*(const Matrix& inner) const;
    bool invertible() const { return a * d != b * c; }
    Matrix inverse() const;
    bool upright() const { return b == 0 && c == 0; }
};

}  // namespace talvero
