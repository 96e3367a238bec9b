/*
 * Draws small signs such as coins, stars, arrows and numerals, each returned as a closure that
 * waits for a canvas. Measures mostly follow from the size of the canvas, so a sign scales with
 * its box, while minimum widths keep thin outlines visible. Several signs share embossed, which
 * lays a dark line under a shaded fill.
 */
#include "art/painters.h"

namespace talvero::art {
namespace {

/// Tells emoji from letters, digits and Chinese characters by the first byte of their UTF-8.
bool isEmoji(std::string_view text) {
    // 0xF0 starts four-byte characters and 0xE2 covers U+2000 to U+2FFF, while common Chinese
    // characters begin with 0xE4 to 0xE9.
    return text.starts_with('\xF0') || text.starts_with('\xE2');
}

void embossed(Canvas& c, const Shape& shape, Color color) {
    // The fill must come second, as it hides the inner half of the stroke: at radius 28 the line
    // is 4 wide and 2 stay visible.
    c.stroke(shape, color.darker(0.65), std::fmax(2, c.radius() / 7));
    c.fill(shape, sheen(c.box(), color));
}

}  // namespace

Painter symbol(std::string emoji) {
    return [=](Canvas& c) { c.emoji(emoji, c.centre(), c.radius() * 1.8); };
}

Painter emblem(std::string symbol, Color tone) {
    return [=](Canvas& c) {
        // Leaves room for the rim and its dark edge. Radius 40 gives a rim of 4 and a disc of
        // 35.5, and gild reaches 3 beyond that, to 38.5.
        const double rim = std::fmax(2, c.radius() / 10), radius = c.radius() - rim / 2 - 2.5;
        const Point middle = c.centre() - Point(0, 1);
        const Shape disc = circle(middle, radius);
        c.soft(circle(middle + Point(0, 2), radius), kInk.alpha(0.5), 2.5);
        c.fill(disc,
               radial(middle - Point(0, radius * 0.4), radius * 1.5, {tone.lighter(0.45), tone, tone.darker(0.5)}));
        gild(c, disc, c.box(), rim);
        if (isEmoji(symbol)) return c.emoji(symbol, middle, radius * 1.35);
        Lettering style = gilt(radius * 1.25, tone.darker(0.7));
        style.maxWidth = radius * 1.55;
        c.text(symbol, middle, style);
    };
}

Painter badge(std::string text, Color tone) {
    return [=](Canvas& c) {
        const Box body = c.box().inset(2);
        c.fill(rounded(body, 8), vertical(body, {tone.lighter(0.2), tone.darker(0.25)}));
        gild(c, rounded(body, 8), body, 1.5);
        c.text(text, c.centre(), {.size = body.h * 0.68, .color = kWhite, .maxWidth = body.w - 7});
    };
}

Painter coin(Color metal) {
    return [=](Canvas& c) {
        const double radius = c.radius() * 0.9;
        const Box hole = around(c.centre(), radius * 0.56, radius * 0.56);
        embossed(c, circle(c.centre(), radius), metal);
        c.stroke(circle(c.centre(), radius * 0.76), metal.darker(0.3), radius / 12);
        c.stroke(hole, metal.lighter(0.7), radius / 5);
        // Covers the inner half of the light stroke, leaving an edge of radius / 10 around the
        // hole.
        c.fill(hole, metal.darker(0.6));
    };
}

Painter stars(int count, Color color) {
    return [=](Canvas& canvas) {
        // A count of 0 paints nothing, as the loop does not run and pitch goes unused.
        const double pitch = canvas.width() / count;
        for (int i = 0; i < count; ++i) {
            // A canvas of its own makes radius and shading relate to the single star and not to
            // the row.
            canvas.paint({i * pitch, 0, pitch, canvas.height()}, [&](Canvas& c) {
                const double radius = c.radius() * 0.92;
                embossed(c, starShape(c.centre() + Point(0, radius * 0.08), radius, radius * 0.5), color);
            });
        }
    };
}

Painter digits(Color color, std::string characters) {
    return [=](Canvas& c) {
        // Cells are counted in bytes, so the characters must be single-byte ones; longer UTF-8
        // sequences would be torn apart. Ten characters on 300 by 40 get a pitch of 30 and a size
        // of min(39.2, 42) = 39.2.
        const double pitch = c.width() / static_cast<double>(characters.size());
        const double size = std::fmin(c.height() * 0.98, pitch * 1.4);
        Point middle(pitch / 2, c.height() / 2 - size / 48);
        for (const char character : characters) {
            c.text({&character, 1}, middle,
                   {.size = size, .color = color.lighter(0.7), .outline = color.darker(0.75), .foot = color});
            middle.x += pitch;
        }
    };
}

Painter halo(Color color) {
    return [=](Canvas& c) {
        // An even number keeps long and short rays alternating where the circle closes.
        constexpr int kRays = 20;
        const Point middle = c.centre();
        for (int ray = 0; ray < kRays; ++ray) {
            const double angle = kTurn * ray / kRays, reach = c.radius() * (ray % 2 ? 0.78 : 1);
            c.fill(polygon({middle, middle + polar(angle - 0.09, reach), middle + polar(angle + 0.09, reach)}),
                   radial(middle, reach, {color.lighter(0.7), color.alpha(0.75), color.alpha(0)}));
        }
        c.glow(around(middle, c.radius() * 1.5, c.radius() * 1.5), color.lighter(0.55));
    };
}

Painter blot(Color color) {
    return [=](Canvas& c) { c.glow(c.box(), color); };
}

Painter groundRing(Color color) {
    return [=](Canvas& c) {
        const Box ring = c.box().inset(c.width() * 0.05, c.height() * 0.1);
        c.glow(c.box(), color.lighter(0.4).alpha(0.55));
        for (const double width : {9, 5}) c.stroke(ellipse(ring), color.alpha(0.25), width);
        c.stroke(ellipse(ring), color.lighter(0.55), 2);
        c.stroke(ellipse(ring.inset(ring.w * 0.1, ring.h * 0.1)), color.lighter(0.55).alpha(0.6), 1.2);
        for (int i = 0; i < 12; ++i) {
            // 0.45 lies midway between the outer ellipse at 0.5 and the inner one at 0.4. Working
            // in shares of the box flattens the circle of studs along with the ring.
            const Point rim = polar(kTurn * i / 12, 0.45);
            c.fill(starShape(ring.at(0.5 + rim.x, 0.5 + rim.y), 3.5, 1.5, 4), color.lighter(0.7));
        }
    };
}

Painter plusSign(Color color) {
    return [=](Canvas& c) {
        Shape cross;
        for (int arm = 0; arm < 4; ++arm) {
            // Each arm adds its two outer corners and the notch before the next arm. With radius
            // 100 the first gives (85, -26), (85, 26) and (26, 26), and the second goes on at (26,
            // 85).
            const Point out = polar(arm * kPi / 2, c.radius()), side = polar((arm + 1) * kPi / 2, c.radius() * 0.26);
            cross.line(c.centre() + out * 0.85 - side).line(c.centre() + out * 0.85 + side);
            cross.line(c.centre() + out * 0.26 + side);
        }
        embossed(c, cross.close(), color);
    };
}

Painter arrow(Direction direction, Color color) {
    return [=](Canvas& c) {
        // The inset is larger than half the embossed stroke, which keeps the outline on the
        // canvas.
        const Box b = c.box().inset(std::fmax(2, c.radius() / 8));
        const bool upright = direction == Direction::kUp || direction == Direction::kDown;
        const bool backwards = direction == Direction::kUp || direction == Direction::kLeft;
        Shape shape;
        for (const Point p : {Point(0, 0.3), Point(0.45, 0.3), Point(0.45, 0), Point(1, 0.5), Point(0.45, 1),
                              Point(0.45, 0.7), Point(0, 0.7)}) {
            // The points describe an arrow to the right; mirroring and swapping axes yield the
            // rest. For up, the tip (1, 0.5) gets along = 0 and lands at b.at(0.5, 0), the top
            // centre.
            const double along = backwards ? 1 - p.x : p.x;
            shape.line(upright ? b.at(p.y, along) : b.at(along, p.y));
        }
        embossed(c, shape.close(), color);
    };
}

}  // namespace talvero::art
