/*
 * Paints one moment of an animated effect at a time, with nothing carried over from cell to cell.
 * Each call builds a fresh moment, picks a motion by its place in the enum and lets it draw with
 * shared flashes, blades and particles. The random numbers restart from one seed, so a motion must
 * draw equally many, in the same order, whatever the time is; a draw that depended on `t` would
 * make particles jump between cells.
 */
#include "art/painters.h"

namespace talvero::art {
namespace {

/// One cell of an effect. Every cell draws the same random numbers, so a particle keeps its course.
struct Moment {
    Canvas& c;
    double t;
    Color color;
    // Refers to the string held by the animation, so a moment must not outlive the call that made
    // it.
    const std::string& emoji;
    Random random{11};

    // Brightness over time: 0.37 at the start, full near t = 0.45 and about 0.13 at the end. It
    // does not reach zero, so no cell comes out blank.
    double swell() const { return std::sin(kPi * (0.12 + 0.84 * t)); }
    // Fast at first, then slowing: 0.28 at the start, 0.82 halfway and 1 at the end.
    double spread() const { return 1 - (0.85 - 0.85 * t) * (0.85 - 0.85 * t); }

    void flash(Point centre, double radius) const {
        c.glow(around(centre, 2 * radius, 2 * radius), color.alpha(0.8 * swell()));
        c.glow(around(centre, radius, radius), kWhite.alpha(swell()));
    }
    // Three leaves, one over the other: a wide faint one, the colour, and a thin white core.
    void blade(Point from, Point to, double width, double bow = 0) const {
        c.fill(leaf(from, to, width * 1.8, bow), color.alpha(0.4 * swell()));
        c.fill(leaf(from, to, width, bow), color.alpha(swell()));
        c.fill(leaf(from, to, width * 0.4, bow), kWhite.alpha(swell()));
    }
    void particle(int index, Point place, double size) const {
        if (!emoji.empty() && index % 4 == 0) return c.emoji(emoji, place, size * 3.2 * swell(), kClear);
        sparkle(c, place, size * swell(), color);
    }
};

void burst(Moment& m) {
    const Point middle = m.c.centre();
    const double reach = m.c.radius() * 0.84 * m.spread();
    m.flash(middle, reach);
    m.c.stroke(circle(middle, reach * 0.85), m.color.lighter(0.4).alpha(1 - m.t), 9 * (1 - m.t));
    for (int i = 0; i < 16; ++i) {
        const double angle = kTurn * i / 16 + m.random(0, 0.3), far = reach * m.random(0.65, 1);
        // The tail chases the tip: at t = 0.5 the streak covers 40% to 100% of its reach, and near
        // the end only the last fifth.
        m.blade(middle + polar(angle, far * m.t * 0.8), middle + polar(angle, far), m.c.radius() / 26);
        m.particle(i, middle + polar(angle + 0.2, far * 0.9), m.c.radius() / 10);
    }
}

void slash(Moment& m) {
    const Point middle = m.c.centre();
    const double reach = m.c.radius() * 0.92;
    m.flash(middle, reach * 0.6);
    double delay = 0;
    for (const double angle : {0.75, 2.4, 0.2}) {
        // A cut appears at 0.4 of its length and is complete 0.2 later. With the delays 0, 0.2 and
        // 0.4, the last one is whole at t = 0.6.
        const double drawn = std::fmin(1, (m.t - delay) * 3 + 0.4);
        const Point from = middle - polar(angle, reach);
        if (m.t >= delay) m.blade(from, from + polar(angle, 2 * reach * drawn), reach / 9, reach / 8);
        delay += 0.2;
    }
    for (int i = 1; i <= 8; ++i)
        m.particle(i, middle + polar(m.random(0, kTurn), reach * 0.75 * m.spread()), reach / 11);
}

void rise(Moment& m) {
    const Box b = m.c.box();
    m.c.glow(b.inset(b.w * 0.15, 0), m.color.alpha(0.55 * m.swell()));
    m.c.faded(m.swell(), at(around(b.at(0.5, 0.82), b.w * 0.8, b.h * 0.26), groundRing(m.color)));
    for (int i = 0; i < 18; ++i) {
        const Point place = m.random.in({b.w * 0.18, b.h * 0.5, b.w * 0.64, b.h * 0.36}) - Point(0, b.h * 0.38 * m.t);
        // Trails go to odd motes and emoji to multiples of four, so no emoji has a trail.
        if (i % 2) m.blade(place, place + Point(0, b.h * 0.14), 1.6);
        m.particle(i, place, m.c.radius() / 10);
    }
}

void rain(Moment& m) {
    const Box b = m.c.box();
    m.c.glow(around(b.at(0.5, 0.74), b.w * 0.95, b.h * 0.4), m.color.alpha(0.7 * m.swell()));
    for (int i = 0; i < 16; ++i) {
        // Landings lie low and to the left because a streak reaches up to 1.45 slants up and to
        // the right. Its far end stays inside the cell: at most 0.92 of the width, and 0.01 of the
        // height from the top.
        const Point landing = m.random.in({b.w * 0.14, b.h * 0.62, b.w * 0.58, b.h * 0.22});
        // The random part staggers the drops, and the remainder starts a landed drop again from
        // above. A drop with 0.7 is halfway down at t = 0.5, since 0.8 + 0.7 wraps to 0.5.
        const double fallen = std::fmod(m.t * 1.6 + m.random(), 1);
        const Point slant(b.w * 0.14, -b.h * 0.42), head = landing + slant * (1 - fallen);
        m.blade(head, head + slant * 0.45, m.c.radius() / 28);
        m.particle(i, head, m.c.radius() / 9);
    }
}

void vortex(Moment& m) {
    const Point middle = m.c.centre();
    m.flash(middle, m.c.radius() * 0.7);
    for (int i = 0; i < 14; ++i) {
        // Over the whole play the radius shrinks to 55% while the angle gains 7 radians, a little
        // more than one turn.
        const double radius = m.c.radius() * m.random(0.35, 0.86) * (1 - 0.45 * m.t),
                     angle = m.random(0, kTurn) + m.t * 7;
        // An arc of 1.5 radians stands 1 - cos 0.75 = 0.27 of the radius above its chord, hence
        // the bow.
        m.blade(middle + polar(angle, radius), middle + polar(angle + 1.5, radius), radius / 14, radius * 0.27);
        m.particle(i, middle + polar(angle + 1.5, radius), m.c.radius() / 11);
    }
}

void bolt(Moment& m) {
    const Box b = m.c.box();
    const Point strike = b.at(0.5, 0.7);
    // Seeded by the time, so the lightning takes a new path in each cell while the sparks, drawn
    // from the moment's own numbers, keep their course.
    Random flicker(static_cast<int>(m.t * 100));
    m.flash(strike, m.c.radius() * 0.6);
    for (const double weight : {1.0, 0.5, 0.35}) {
        Shape path;
        // Thinner strands stray further: up to 0.064 of the width for the main one and 0.168 for
        // the thinnest.
        for (int i = 0; i < 8; ++i) path.line(b.at(0.5 + flicker(-0.16, 0.16) * (1.4 - weight), 0.05 + 0.08 * i));
        path.line(strike);
        m.c.stroke(path, m.color.alpha(0.35 * m.swell()), 20 * weight);
        m.c.stroke(path, m.color.alpha(m.swell()), 9 * weight);
        m.c.stroke(path, kWhite.alpha(m.swell()), 4 * weight);
    }
    for (int i = 0; i < 10; ++i) {
        // These angles point upwards, as y grows downwards, so the sparks fly up from the strike.
        m.particle(i, strike + polar(m.random(kPi, kTurn), m.c.radius() * 0.7 * m.spread()), m.c.radius() / 11);
    }
}

void flame(Moment& m) {
    const Box b = m.c.box();
    m.flash(b.at(0.5, 0.6), m.c.radius() * 0.8);
    for (int i = 0; i < 22; ++i) {
        // Later tongues are painted over earlier ones and are nearer the middle, shorter and
        // paler, which builds the bright heart of the fire.
        const double core = i / 22.0, across = m.random(-0.3, 0.3) * (1 - 0.6 * core);
        const Point root = b.at(0.5 + across * 0.8, 0.88 - 0.1 * m.t);
        const double height = b.h * (0.72 - std::abs(across) - 0.3 * core) * m.random(0.7, 1) * m.swell();
        const Point tip = root + Point(across * b.w * 0.3, -height);
        m.c.fill(leaf(root, tip, b.w * 0.1, 9 * std::sin(i + m.t * 9)),
                 m.color.darker(0.1).mixed(kGold.lighter(0.7), core * core).alpha(0.65 * m.swell()));
        if (i < 9) m.particle(i, tip - Point(0, b.h * 0.06), m.c.radius() / 13);
    }
}

void ring(Moment& m) {
    const Box b = m.c.box().inset(8);
    m.c.paint(b, groundRing(m.color));
    constexpr int kLights = 4;  // each moves on to the place of the next, so the loop has no seam
    for (int i = 0; i < kLights; ++i) {
        // Brightness is left constant here, as a swell would show a jump where the loop restarts.
        const Point rim = polar(kTurn * (i + m.t) / kLights, 1);
        sparkle(m.c, b.at(0.5 + 0.45 * rim.x, 0.5 + 0.4 * rim.y), 12, m.color);
    }
}

}  // namespace

Animation effect(Motion motion, Color color, std::string emoji) {
    return [=](Canvas& canvas, double t) {
        // Must list the motions in the order of the enum. at() throws for a value outside the
        // list.
        constexpr std::array kInMotionOrder{burst, slash, rise, rain, vortex, bolt, flame, ring};
        Moment moment{canvas, t, color, emoji};
        kInMotionOrder.at(static_cast<std::size_t>(motion))(moment);
    };
}

}  // namespace talvero::art
