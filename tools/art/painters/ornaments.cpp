/*
 * Supplies finishing touches for other painters: gradients, gold edging, wood grain and small
 * motifs. Unlike the painters, the drawing functions here act at once on the canvas they are given
 * and keep nothing between calls. Where chance is involved, the generator is seeded from the box
 * size or an argument, so equal input gives an equal picture.
 */
#include "art/painters.h"

namespace talvero::art {

Ink sheen(Box box, Color color) {
    return vertical(box, {color.lighter(0.55), color.lighter(0.15), color, color.darker(0.18)});
}

void gild(Canvas& canvas, const Shape& shape, Box bounds, double width) {
    // 2 wider than the gold, so 1 of dark wood shows on either side. bounds sets the span of the
    // gradient, not the shape, so it should enclose the shape.
    canvas.stroke(shape, kWood.darker(0.3), width + 2);
    canvas.stroke(shape, vertical(bounds, {kGold.lighter(0.7), kGold, kBronze}), width);
}

void inked(Canvas& canvas, const Shape& shape, const Ink& ink) {
    // The fill covers the inner half, which leaves a line of 1.5.
    canvas.stroke(shape, kInk, 3);
    canvas.fill(shape, ink);
}

void wood(Canvas& canvas, Box box, Color color) {
    canvas.clipped(box, [&](Canvas&) {
        canvas.fill(box, vertical(box, {color.lighter(0.12), color, color.darker(0.35)}));
        Random random(static_cast<int>(box.w + box.h));
        for (int i = 0; i < box.w * box.h / 350; ++i) {
            // Veins may start 60 left of the box, so that the left edge is grained as well; the
            // clip trims what sticks out.
            const Point from = random.in(box.moved(-60, 0)), to = from + Point(random(60, 220), 0);
            const Color vein = i % 3 ? kInk.alpha(0.13) : kGold.alpha(0.08);
            const double width = random(0.6, 1.8);
            canvas.fill(leaf(from, to, width, random(-1.5, 1.5)), vein);
        }
    });
}

void cloud(Canvas& canvas, Point centre, double width, Color color) {
    const double unit = width / 10, line = std::fmax(1.2, unit * 0.38);
    const auto curl = [&](Point middle, double radius, double sense) {
        Shape spiral;
        for (double t = 0; t <= 1; t += 0.025) {
            // One and a half turns from the bottom of the curl, shrinking to a fifth of the
            // radius. A sense of -1 winds the other way.
            spiral.line(middle + polar(kPi / 2 + sense * t * 1.5 * kTurn, radius * (1 - 0.8 * t)));
        }
        canvas.stroke(spiral, color, line);
    };
    // Height and radius of each curl add up to 1.5 units (-0.4 + 1.9, 0.3 + 1.2, 0.4 + 1.1), so
    // all three begin on the base stroke drawn last. Change one number and the other must follow.
    curl(centre + Point(0, -0.4 * unit), 1.9 * unit, 1);
    curl(centre + Point(-3 * unit, 0.3 * unit), 1.2 * unit, 1);
    curl(centre + Point(2.7 * unit, 0.4 * unit), 1.1 * unit, -1);
    canvas.fill(leaf(centre + Point(-5, 1.5) * unit, centre + Point(5, 1.5) * unit, line * 1.3), color);
}

void cornerKeys(Canvas& canvas, Box box, double size, Color color) {
    for (const Point corner : {Point(0, 0), Point(1, 0), Point(0, 1), Point(1, 1)}) {
        Shape key;
        for (const Point p : {Point(0, 1.6), Point(0, 0), Point(1, 0), Point(1, 1), Point(0.45, 1), Point(0.45, 0.5)}) {
            // 1 - 2 * corner is 1 at the left or top and -1 at the right or bottom, so the one key
            // shape points into the box from each corner.
            key.line(box.at(corner.x, corner.y) + Point(p.x * (1 - 2 * corner.x), p.y * (1 - 2 * corner.y)) * size);
        }
        canvas.stroke(key, color, std::fmax(1.2, size / 7));
    }
}

void sparkle(Canvas& canvas, Point centre, double radius, Color color) {
    canvas.glow(around(centre, 2 * radius, 2 * radius), color.alpha(0.5));
    canvas.fill(starShape(centre, radius, radius * 0.2, 4), color.lighter(0.6));
}

void pine(Canvas& canvas, Point foot, double height, Color foliage, int seed) {
    Random random(seed);
    const double lean = random(-0.22, 0.22) * height;
    // Top and knee shift in opposite directions, which bends the trunk.
    const Point top = foot + Point(lean, -0.88 * height), knee = foot + Point(-lean, -0.45 * height);
    const Color bark = kInk.mixed(foliage, 0.2);
    canvas.glow(around(foot, height * 0.7, height * 0.14), kInk.alpha(0.25));
    Shape trunk;
    trunk.move(foot - Point(height * 0.045, 0)).bend(knee, top);
    canvas.fill(trunk.bend(knee + Point(height * 0.06, 0), foot + Point(height * 0.045, 0)), bark);
    constexpr int kTiers = 5;
    for (int tier = 0; tier < kTiers; ++tier) {
        const double t = 0.48 + 0.52 * tier / (kTiers - 1), spread = height * (0.3 - 0.025 * tier);
        // The point at t on the quadratic curve from foot over knee to top, which the trunk
        // follows too, so branches stay attached. Without lean, t = 0.48 on a tree 100 high puts
        // the fork about 43 up.
        const Point fork = foot * ((1 - t) * (1 - t)) + knee * (2 * t * (1 - t)) + top * (t * t);
        // Sides alternate, and the shift shrinks to 0 at the last tier, which sits right above the
        // trunk's tip.
        const Point crown = fork + Point((tier % 2 ? 1 : -1) * spread * 0.2 * (kTiers - 1 - tier), -height * 0.04);
        canvas.stroke(polyline({fork + Point(0, height * 0.04), crown}), bark, height * 0.018);
        for (int dab = 0; dab < 15; ++dab) {
            // Dabs climb from dark to light, so the lighter ones must come later to lie on top.
            const double across = random(-1, 1), lift = dab / 15.0;
            const Point middle = crown + Point(across * spread * (0.7 - 0.4 * lift), -lift * spread * 0.36);
            canvas.fill(ellipse(around(middle, spread * 0.55, spread * 0.22)),
                        foliage.darker(0.4).mixed(foliage.lighter(0.25), lift).alpha(0.85));
        }
    }
}

void roof(Canvas& canvas, Box box, Color tiles) {
    Shape shape;
    shape.move(box.at(0, 0.55)).bend(box.at(0.22, 0.75), box.at(0.3, 0.08)).line(box.at(0.7, 0.08));
    shape.bend(box.at(0.78, 0.75), box.at(1, 0.55)).bend(box.at(0.94, 1), box.at(0.8, 1)).line(box.at(0.2, 1));
    shape.bend(box.at(0.06, 1), box.at(0, 0.55)).close();
    canvas.fill(shape, vertical(box, {tiles.lighter(0.3), tiles, tiles.darker(0.35)}));
    canvas.clipped(shape, [&](Canvas&) {
        for (double u = 0; u <= 1; u += 7 / box.w) {
            // Lines stand 7 apart at the eaves and 3.5 at the ridge, so they converge upwards. The
            // clip cuts them to the curved outline.
            canvas.stroke(polyline({box.at(0.25 + u / 2, 0), box.at(u, 1)}), kInk.alpha(0.25), 1);
        }
    });
    canvas.stroke(shape, tiles.darker(0.65), 1.3);
    canvas.stroke(Shape().move(box.at(0.26, 0)).bend(box.at(0.5, 0.2), box.at(0.74, 0)), kGold, box.h / 11);
}

Lettering gilt(double size, Color outline) {
    return {.size = size, .color = kWhite, .outline = outline, .foot = kGold};
}

}  // namespace talvero::art
