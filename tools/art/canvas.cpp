/*
 * Draws shapes, gradients and textures through one cairo context. A drawing call traces its shape
 * into the context's current path, loads an ink as the source and then fills or strokes. The
 * methods that take a painter change the context's state, run the painter and put the state back,
 * so they can be nested. Nested canvases share the context, so state that is changed without a
 * save leaks into later drawing.
 */
#include "art/canvas.h"

#include <cairo.h>

namespace talvero::art {
namespace {

constexpr int kGrainSide = 256;

/// A tile of dark and light specks over faint blotches. Its blotches repeat with the tile, so it has no seam.
cairo_surface_t* makeGrain() {
    cairo_surface_t* tile = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kGrainSide, kGrainSide);
    // Each row takes exactly 256 × 4 bytes, so one pointer can run through the whole tile without
    // skipping padding.
    auto* pixel = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(tile));
    // A fixed seed gives the same grain on every run.
    Random random(7);
    for (int y = 0; y < kGrainSide; ++y) {
        double fibre = 0;
        for (int x = 0; x < kGrainSide; ++x) {
            // Whole multiples of a full turn across the tile make the blotches meet at its edges.
            const double u = kTurn * x / kGrainSide, v = kTurn * y / kGrainSide;
            const double blotch = std::sin(2 * u + 2 * std::sin(3 * v)) * std::sin(3 * v + 2 * std::sin(u));
            // Carries 0.6 of the last pixel over, which stretches the specks along the row.
            fibre = 0.6 * fibre + random(-1, 1);
            const double depth = 6 * fibre + 2 * blotch;
            // Colours are premultiplied, so no channel may exceed alpha. A depth of -5 gives
            // 0x05050505, a faint white; a positive depth gives a faint brown.
            const auto alpha = static_cast<std::uint32_t>(std::abs(depth));
            *pixel++ = depth > 0 ? alpha << 24 | alpha / 3 << 16 | alpha / 6 << 8 : alpha * 0x01010101;
        }
    }
    cairo_surface_mark_dirty(tile);
    return tile;
}

}  // namespace

Ink linear(Point from, Point to, std::vector<Color> colors) {
    Ink ink(kClear);
    ink.colors = std::move(colors);
    ink.from = from;
    ink.to = to;
    return ink;
}

Ink vertical(Box box, std::vector<Color> colors) {
    return linear(box.at(0, 0), box.at(0, 1), std::move(colors));
}

Ink horizontal(Box box, std::vector<Color> colors) {
    return linear(box.at(0, 0), box.at(1, 0), std::move(colors));
}

Ink radial(Point centre, double radius, std::vector<Color> colors) {
    // Both ends share the centre; a radius above 0 is what makes `dip` choose a radial gradient.
    Ink ink = linear(centre, centre, std::move(colors));
    ink.radius = radius;
    return ink;
}

// Leaves the path in the context for the fill, stroke or clip that follows. Under the even-odd
// rule, an outline inside another cuts a hole.
void Canvas::trace(const Shape& shape) {
    cairo_new_path(context_);
    cairo_set_fill_rule(context_, CAIRO_FILL_RULE_EVEN_ODD);
    for (const auto& [verb, to, first, second] : shape.steps()) {
        switch (verb) {
            case Shape::Verb::kMove: cairo_move_to(context_, to.x, to.y); break;
            case Shape::Verb::kLine: cairo_line_to(context_, to.x, to.y); break;
            case Shape::Verb::kCurve: cairo_curve_to(context_, first.x, first.y, second.x, second.y, to.x, to.y); break;
            case Shape::Verb::kClose: cairo_close_path(context_); break;
        }
    }
}

void Canvas::dip(const Ink& ink) {
    // A single colour has no gradient, and the spacing of the stops below would divide by 0. Four
    // colours get the stops 0, 1/3, 2/3 and 1.
    if (ink.colors.size() == 1) {
        const Color color = ink.colors.front();
        cairo_set_source_rgba(context_, color.r, color.g, color.b, color.a);
        return;
    }
    cairo_pattern_t* pattern =
        ink.radius > 0 ? cairo_pattern_create_radial(ink.from.x, ink.from.y, 0, ink.to.x, ink.to.y, ink.radius)
                       : cairo_pattern_create_linear(ink.from.x, ink.from.y, ink.to.x, ink.to.y);
    double stop = 0;
    for (const Color& color : ink.colors) {
        cairo_pattern_add_color_stop_rgba(pattern, stop++ / (ink.colors.size() - 1), color.r, color.g, color.b,
                                          color.a);
    }
    cairo_set_source(context_, pattern);
    // The context holds its own reference to the pattern.
    cairo_pattern_destroy(pattern);
}

void Canvas::fill(const Shape& shape, const Ink& ink) {
    trace(shape);
    dip(ink);
    cairo_fill(context_);
}

void Canvas::stroke(const Shape& shape, const Ink& ink, double width) {
    trace(shape);
    dip(ink);
    cairo_set_line_width(context_, width);
    cairo_stroke(context_);
}

void Canvas::erase(const Shape& shape) {
    // Takes away what is there according to the ink's opacity; its hue plays no part. Later
    // drawing relies on the operator being set back.
    cairo_set_operator(context_, CAIRO_OPERATOR_DEST_OUT);
    fill(shape, kInk);
    cairo_set_operator(context_, CAIRO_OPERATOR_OVER);
}

void Canvas::soft(const Shape& shape, Color color, double blur) {
    constexpr int kRings = 5;
    // Strokes straddle the outline, so a blur of 10 reaches 2, 4, 6, 8 and 10 outwards. All five
    // overlap next to the shape and only one reaches the rim, which makes the edge fade.
    for (int ring = 1; ring <= kRings; ++ring) stroke(shape, color.alpha(0.7 / kRings), 2 * blur * ring / kRings);
    fill(shape, color);
}

void Canvas::glow(Box box, Color color) {
    if (box.w <= 0 || box.h <= 0) return;
    const Point middle = box.centre();
    // The gradient is circular, so a circle as wide as the box is squashed to its height: a box of
    // 200 by 50 is scaled by 0.25.
    turned(middle, 0, {1, box.h / box.w}, [&](Canvas&) {
        fill(around(middle, box.w, box.w),
             radial(middle, box.w / 2, {color, color.alpha(0.75), color.alpha(0.28), color.alpha(0)}));
    });
}

void Canvas::grain(double strength) {
    // Built once per thread, so threads do not share a surface.
    thread_local cairo_surface_t* const tile = makeGrain();
    clipped(box_, [&](Canvas&) {
        cairo_set_source_surface(context_, tile, 0, 0);
        cairo_pattern_set_extend(cairo_get_source(context_), CAIRO_EXTEND_REPEAT);
        // Lays the grain only over what is already painted. `clipped` restores the operator
        // afterwards.
        cairo_set_operator(context_, CAIRO_OPERATOR_ATOP);
        cairo_paint_with_alpha(context_, strength);
    });
}

// The painter draws from 0, 0 in a canvas of the box's size, but is not clipped to it.
void Canvas::paint(Box box, const Painter& painter) {
    cairo_save(context_);
    cairo_translate(context_, box.x, box.y);
    Canvas part(context_, box.w, box.h);
    painter(part);
    cairo_restore(context_);
}

void Canvas::clipped(const Shape& shape, const Painter& painter) {
    cairo_save(context_);
    trace(shape);
    cairo_clip(context_);
    painter(*this);
    cairo_restore(context_);
}

// The group is faded as one picture, so overlapping parts do not show through each other.
void Canvas::faded(double opacity, const Painter& painter) {
    cairo_push_group(context_);
    painter(*this);
    cairo_pop_group_to_source(context_);
    cairo_paint_with_alpha(context_, opacity);
}

void Canvas::turned(Point pivot, double angle, Point scale, const Painter& painter) {
    // A scale of 0 cannot be inverted and would put the context into an error state, which stops
    // all later drawing.
    if (scale.x == 0 || scale.y == 0) return;
    cairo_save(context_);
    cairo_translate(context_, pivot.x, pivot.y);
    cairo_rotate(context_, angle);
    cairo_scale(context_, scale.x, scale.y);
    // Applied to points first: they move so that the pivot is the origin, are scaled, then
    // rotated, then moved back.
    cairo_translate(context_, -pivot.x, -pivot.y);
    painter(*this);
    cairo_restore(context_);
}

}  // namespace talvero::art
