/*
 * Works out overlaps and bounding boxes of rectangles, and applies, chains and inverts affine
 * matrices.
 */
#include "platform/geometry.h"

namespace talvero {

Rect Rect::intersected(const Rect& other) const {
    const double left = std::max(x, other.x), top = std::max(y, other.y);
    // Clamping at zero makes rectangles that don't meet come out `empty` instead of with negative
    // sides.
    return {left, top, std::max(0.0, std::min(right(), other.right()) - left),
            std::max(0.0, std::min(bottom(), other.bottom()) - top)};
}

Rect Rect::united(const Rect& other) const {
    if (other.empty()) return *this;
    if (empty()) return other;
    const double left = std::min(x, other.x), top = std::min(y, other.y);
    return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
}

Rect Matrix::apply(const Rect& rect) const {
    const Point origin = apply(rect.origin());
    // The two edges are carried over without the translation, and their negative parts move the
    // corner. With a = -1 and w = 10, across.x is -10: the box starts 10 further left and is still
    // 10 wide.
    const Point across{a * rect.w, b * rect.w}, down{c * rect.h, d * rect.h};
    return {origin.x + std::min(0.0, across.x) + std::min(0.0, down.x),
            origin.y + std::min(0.0, across.y) + std::min(0.0, down.y), std::abs(across.x) + std::abs(down.x),
            std::abs(across.y) + std::abs(down.y)};
}

Matrix Matrix::operator*(const Matrix& inner) const {
    const Point origin = apply(Point{inner.tx, inner.ty});
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            origin.x,
            origin.y};
}

Matrix Matrix::inverse() const {
    // A matrix that flattens the plane has no inverse and gives the identity, so ask `invertible`
    // where that matters.
    if (!invertible()) return {};
    const double det = a * d - b * c;
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

}  // namespace talvero
