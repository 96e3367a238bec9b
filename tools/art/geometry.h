#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>
#include <type_traits>

namespace talvero::art {

inline constexpr double kPi = std::numbers::pi, kTurn = 2 * kPi;

struct Size {
    int w = 0, h = 0;
};

/// Lets the braces of a point or a box take whole numbers as well as real ones.
template <class T>
concept Number = std::is_arithmetic_v<T>;

struct Point {
    double x = 0, y = 0;

    constexpr Point() = default;
    constexpr Point(Number auto px, Number auto py) : x(px), y(py) {}
    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator*(double factor) const { return {x * factor, y * factor}; }
};

/// Angles are in radians, clockwise from three o'clock.
inline Point polar(double angle, double radius) {
    return {std::cos(angle) * radius, std::sin(angle) * radius};
}

struct Box {
    double x, y, w, h;

    constexpr Box(Number auto left, Number auto top, Number auto width, Number auto height)
        : x(left), y(top), w(width), h(height) {}
    constexpr double right() const { return x + w; }
    constexpr double bottom() const { return y + h; }
    /// The point at these fractions of the width and height.
    constexpr Point at(double u, double v) const { return {x + w * u, y + h * v}; }
    constexpr Point centre() const { return at(0.5, 0.5); }
    constexpr Box inset(double dx, double dy) const { return {x + dx, y + dy, w - 2 * dx, h - 2 * dy}; }
    constexpr Box inset(double d) const { return inset(d, d); }
    constexpr Box moved(double dx, double dy) const { return {x + dx, y + dy, w, h}; }
};

constexpr Box around(Point centre, double w, double h) {
    return {centre.x - w / 2, centre.y - h / 2, w, h};
}

struct Color {
    double r = 0, g = 0, b = 0, a = 0;

    constexpr Color alpha(double factor) const { return {r, g, b, a * factor}; }
    constexpr Color mixed(Color to, double t) const {
        return {r + (to.r - r) * t, g + (to.g - g) * t, b + (to.b - b) * t, a + (to.a - a) * t};
    }
    // Both lean to warm, so that shaded colours stay in one family.
    constexpr Color lighter(double t) const { return mixed({1, 0.99, 0.94, a}, t); }
    constexpr Color darker(double t) const { return mixed({0.1, 0.05, 0.03, a}, t); }
};

constexpr Color rgb(std::uint32_t hex) {
    return {(hex >> 16 & 255) / 255.0, (hex >> 8 & 255) / 255.0, (hex & 255) / 255.0, 1};
}

/// Gives the same numbers on every platform, so the pack is the same wherever it is built.
class Random {
public:
    explicit Random(int seed) : state_(static_cast<std::uint64_t>(seed) * 0x9E3779B97F4A7C15 + 1) {}

    double operator()(double low = 0, double high = 1) {
        state_ = state_ * 6364136223846793005 + 1442695040888963407;
        return low + (high - low) * static_cast<double>(state_ >> 40) / (1 << 24);
    }
    Point in(Box box) { return {(*this)(box.x, box.right()), (*this)(box.y, box.bottom())}; }

private:
    std::uint64_t state_;
};

}  // namespace talvero::art
