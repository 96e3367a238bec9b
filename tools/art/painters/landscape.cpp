/*
 * Paints scenery from a palette and a seed: layered mountains, the same with open ground in front,
 * and a faint pair of ridges. A painter creates its Random when it runs, so the same seed and size
 * give the same picture again. That one generator is passed by reference from helper to helper, so
 * an added, dropped or reordered draw alters what is painted after it. Layers go from far to near,
 * and the nearer ones hide the feet of those behind.
 */
#include <algorithm>

#include "art/painters.h"

namespace talvero::art {
namespace {

// The arguments must keep the order of Scenery's fields, as the braces fill them by position.
constexpr Scenery hues(std::uint32_t sky, std::uint32_t mist, std::uint32_t mountain, std::uint32_t ground,
                       std::uint32_t foliage) {
    return {rgb(sky), rgb(mist), rgb(mountain), rgb(ground), rgb(foliage)};
}

// scenery(int) looks these up by position, so moving a row changes which scene a number stands
// for. Too many rows for kSceneries fail to compile, but too few leave empty palettes at the end.
constexpr std::array<Scenery, kSceneries> kPalettes{
    hues(0x7DBCD2, 0xFBF0D2, 0x2C6E78, 0x93B868, 0xF0A0B0),  // home, in blossom
    hues(0x9CCBC6, 0xF2F3D8, 0x35705C, 0x86AE60, 0x3F8352),  // spring valley
    hues(0xE9B77C, 0xFBEBC8, 0x8A5638, 0xC49C54, 0xD2502E),  // maple ridge
    hues(0x7FA9CC, 0xE6F1F0, 0x2F5582, 0x76A496, 0x2E7470),  // lake country
    hues(0xE8A666, 0xFCE6B4, 0xA55F34, 0xD8B272, 0x858A42),  // dunes
    hues(0x93B0CE, 0xF5F7FA, 0x53698E, 0xCFDCE8, 0x44706E),  // snowfield
    hues(0x6C5798, 0xEBC9CE, 0x40336C, 0x8779A4, 0xD08CC8),  // wisteria dusk
    hues(0x5C2626, 0xEE9A58, 0x3C1E22, 0x80503E, 0xD6602A),  // volcano
    hues(0x1D2C54, 0x7F9EBA, 0x182848, 0x466878, 0x3C8C8A),  // moonlit night
    hues(0xEBB4BC, 0xFDF0E4, 0x8E6180, 0xB0BC7E, 0xF08FA8),  // peach grove
    hues(0x728C78, 0xD3DBB4, 0x2F4A3E, 0x69824E, 0x4C6E34),  // marsh
    hues(0x5CB6D6, 0xF0F8E8, 0x227C90, 0xDCCB98, 0x3A9C6E),  // shore
    hues(0xEBC95E, 0xFDF5D0, 0x93762E, 0xBFB256, 0xEBB52A),  // ginkgo hills
    hues(0x485266, 0xB4BCC4, 0x262E40, 0x6C7674, 0x465E58),  // storm pass
    hues(0xB6D49A, 0xF6F8DC, 0x42804A, 0x6CA45C, 0x8CC24A),  // bamboo sea
    hues(0xD8705C, 0xFBD9A2, 0x6E3450, 0xAA7C5C, 0x9A3A44),  // sunset cliffs
    hues(0x1E4650, 0x8CD0B8, 0x16343E, 0x3F7C6C, 0x62D0B0),  // firefly wood
    hues(0xD8D0BC, 0xF8F2E2, 0x3A3C3C, 0xB4AE98, 0xB83A32),  // plain ink
    hues(0x6CC2D8, 0xEAFBFC, 0x3A88B0, 0xA8D6E0, 0xE4F4FA),  // glacier
    hues(0x34204A, 0xA8709C, 0x22142F, 0x5C4468, 0x9C48A4),  // haunted gorge
    hues(0xA8B8F0, 0xFFF4DE, 0x7478BC, 0xE0D2B4, 0xF2C860),  // cloud terrace
    hues(0xC8906C, 0xF2D6B4, 0x963C2C, 0xB8714C, 0x62743C),  // red canyon
    hues(0x161638, 0x7A6CC0, 0x1C1A4A, 0x484684, 0x88A4F0),  // starry summit
};

/// The skyline of one range: steep peaks, with the roughness of a brush.
std::vector<Point> skyline(Box box, Random& random) {
    struct Peak {
        double x, width, height;
    };
    std::vector<Peak> peaks;
    for (double x = random(-0.4, 0.2) * box.h; x < box.w + box.h; x += box.h * random(0.35, 1.05)) {
        // Braces evaluate from left to right, which settles which draw is the width and which the
        // height.
        peaks.push_back({x, box.h * random(0.16, 0.36), random(0.35, 0.95)});
    }
    const double phase = random(0, 99);
    std::vector<Point> points;
    for (double x = -3; x <= box.w + 3; x += 3) {
        double height = 0.12;
        for (const Peak& peak : peaks) {
            const double away = std::abs(x - peak.x) / peak.width;
            // Taking the maximum instead of a sum keeps close neighbours from piling up. One width
            // away from its summit, a peak of 0.9 has fallen to 0.9 / 1.8 = 0.5.
            height = std::fmax(height, peak.height / (1 + away * away * std::sqrt(away) * 0.8));
        }
        const double u = x / box.h * 20 + phase;
        // The three waves add at most 0.046 either way. With peaks up to 0.95 and a floor of 0.12,
        // the ridge stays between about 0.07 and 1, inside its box.
        height += 0.025 * std::sin(u) + 0.014 * std::sin(2.3 * u + 1) + 0.007 * std::sin(5.7 * u);
        points.push_back({box.x + x, box.bottom() - height * box.h});
    }
    return points;
}

// Closes a ridge into an area, right end first so that the outline does not cross itself. The line
// must not be empty, since its front and back are read unchecked.
Shape below(const std::vector<Point>& line, double bottom) {
    return polyline(line).line({line.back().x, bottom}).line({line.front().x, bottom}).close();
}

/// One range, dark along its ridge and washing out into `mist` at its foot.
void range(Canvas& c, Box box, Color color, Color mist, Random& random) {
    const auto ridge = skyline(box, random);
    const Shape body = below(ridge, box.bottom());
    c.fill(body, vertical(box, {color.darker(0.15), color, color.mixed(mist, 0.45), mist}));
    c.clipped(body, [&](Canvas&) {
        for (std::size_t i = 1; i < ridge.size(); i += 2) {
            const Point top = ridge[i] + Point(0, random(-4, 10));
            // y grows downwards, so a smaller y means the ridge climbs to the right. Such
            // left-facing slopes take the light and their strokes lean left; the others are
            // darkened and lean right.
            const bool lit = ridge[i].y < ridge[i - 1].y;
            const double length = (box.bottom() - top.y) * random(0.15, 0.7), width = random(1, 2 + box.h / 45);
            const Color touch = lit ? mist.alpha(0.16) : color.darker(0.5).alpha(0.16);
            c.fill(leaf(top, top + Point((lit ? -0.16 : 0.22) * length, length), width, random(-4, 4)), touch);
        }
    });
    c.stroke(polyline(ridge), vertical(box, {color.darker(0.5).alpha(0.7), color.alpha(0.4), color.alpha(0)}), 1.3);
}

void sky(Canvas& c, const Scenery& s, Random& random) {
    const Box b = c.box();
    c.fill(b, vertical(b, {s.sky, s.sky.mixed(s.mist, 0.6), s.mist}));
    // With channels as byte / 255, 0x1D2C54 sums to 0.62 and is night, while 0x485266 comes to
    // just over 1 and is day. Stars and birds use different draws, so the ridges that follow
    // differ too.
    const bool night = s.sky.r + s.sky.g + s.sky.b < 1;
    for (int i = 0; night && i < b.w / 9; ++i) {
        const Point place = random.in({0, 0, b.w, b.h * 0.6});
        c.fill(circle(place, random(0.5, 1.4)), kWhite.alpha(0.7));
    }
    const Point sun = random.in({b.w * 0.55, b.h * 0.2, b.w * 0.3, b.h * 0.12});
    const double radius = std::fmin(34, c.radius() * 0.2);
    c.glow(around(sun, radius * 7, radius * 7), s.mist.lighter(0.5).alpha(0.6));
    c.fill(circle(sun, radius), s.mist.lighter(0.75));
    for (int i = 0; !night && i < 5; ++i) {
        // This box lies 6 to 2 radii left of the sun, which keeps the birds off its disc.
        const Point bird = sun + random.in({-radius * 6, -radius, radius * 4, radius * 1.8});
        const double span = radius * random(0.16, 0.28);
        for (const double side : {-1, 1}) {
            c.fill(leaf(bird, bird + Point(side * span, -span / 3), span / 5, side * span / 6), s.mountain.darker(0.4));
        }
    }
}

/// Swells of ground, one before the other, lit along their crests.
void meadow(Canvas& c, Box land, const Scenery& s, Random& random) {
    // Shares of the land height, closer together towards the horizon. The crests below count x
    // from 0 and not from land.x, so land must begin at the left edge of the canvas.
    constexpr std::array kCrests{0.0, 0.06, 0.15, 0.3, 0.52, 0.78};
    for (std::size_t i = 0; i < kCrests.size(); ++i) {
        const double depth = kCrests[i], swell = std::fmin(land.h * 0.05, 12 + 26 * depth), phase = random(0, kTurn);
        const double top = land.y + land.h * depth - swell * 0.6;
        // Each swell runs 60 past the next crest line, and the next swell hides the overlap. A
        // crest dips less than 10 below its line, so no gap opens.
        const double bottom = i + 1 < kCrests.size() ? land.y + land.h * kCrests[i + 1] + 60 : land.bottom();
        std::vector<Point> crest;
        for (double x = -8; x <= land.w + 8; x += 8) {
            crest.push_back(
                {x, top + swell * (0.7 * std::sin(x / (85 + 130 * depth) + phase) + 0.2 * std::sin(x / 41 + phase))});
        }
        // Distance pales the ground: the share of mist is 42% at depth 0, about 10% at 0.52 and 2%
        // at 0.78.
        const Color tone = s.ground.mixed(s.mist, 0.42 * (1 - depth) * (1 - depth)).darker(0.1 * depth);
        c.fill(below(crest, bottom),
               linear({0, top - swell}, {0, bottom}, {tone.lighter(0.16), tone, tone.mixed(s.mountain, 0.22)}));
        c.stroke(polyline(crest), s.mountain.alpha(0.16), 1.2);
    }
}

void trail(Canvas& c, Box land, const Scenery& s, Random& random) {
    const double phase = random(0, kTurn);
    const auto middle = [&](double t) {
        // The sway is zero at t = 0, so the path meets the horizon in the middle, and it widens
        // towards the viewer.
        return land.at(0.5, t) + Point(std::sin(t * 6 + phase) * 70 * std::sqrt(t), 0);
    };
    const Color dust = s.mist.mixed(kTan, 0.45).mixed(s.ground, 0.2);
    for (const double spread : {1.25, 1.1, 0.9}) {
        std::vector<Point> edge;
        // From -40 to 40, t falls from 1 to 0 and rises to 1 again: up the left edge, then down
        // the right one, so the points are already in outline order. The half width goes from 12
        // to 107, times spread.
        for (int i = -40; i <= 40; ++i) {
            const double t = std::abs(i) / 40.0;
            edge.push_back(middle(t) + Point(std::copysign((12 + 95 * t) * spread, i) + random(-5, 5) * t, 0));
        }
        c.fill(polygon(edge), vertical(land, {dust.alpha(0.15), dust.alpha(0.36), dust.alpha(0.36), dust.alpha(0.3)}));
    }
    for (double t = 0.06; t < 1; t += 0.018 + 0.045 * t) {
        const Point place = middle(t) + Point(random(-40, 40) * t, 0);
        const Box stone = around(place, (12 + 52 * t) * random(0.7, 1.1), 4 + 17 * t);
        c.fill(ellipse(stone.moved(0, 1 + 2 * t)), s.mountain.alpha(0.16));
        c.fill(ellipse(stone), dust.lighter(0.3).alpha(0.75));
    }
}

void rock(Canvas& c, Point foot, double size, Color color) {
    const Box b(foot.x - size / 2, foot.y - size * 0.6, size, size * 0.6);
    c.glow(around(foot, size * 1.7, size * 0.45), kInk.alpha(0.3));
    const Shape body =
        polygon({b.at(0, 1), b.at(0.1, 0.4), b.at(0.38, 0), b.at(0.72, 0.14), b.at(1, 0.9), b.at(0.55, 1.08)});
    c.fill(body, sheen(b, color));
    c.fill(polygon({b.at(0.72, 0.14), b.at(1, 0.9), b.at(0.55, 1.08), b.at(0.56, 0.45)}), kInk.alpha(0.2));
    c.stroke(body, color.darker(0.55).alpha(0.7), 1.2);
}

void undergrowth(Canvas& c, Box land, const Scenery& s, Random& random) {
    for (int i = 0; i < land.w * land.h / 2400; ++i) {
        const Point foot = random.in(land.inset(0, 10));
        const double depth = (foot.y - land.y) / land.h, size = 4 + 13 * depth;
        // Keeps a lane free that reaches 50 to each side at the horizon and 160 at the front.
        if (std::abs(foot.x - land.w / 2) < 50 + 110 * depth) continue;
        for (int blade = -2; blade <= 2; ++blade) {
            c.fill(leaf(foot + Point(blade, 0), foot + polar(blade * 0.36 - kPi / 2, size * random(0.6, 1.2)), size / 9,
                        blade * 0.4),
                   s.ground.mixed(s.mountain, 0.65).alpha(0.55));
        }
        if (i % 3 == 0) c.fill(starShape(foot - Point(0, size), size / 3.5, size / 6), s.foliage.lighter(0.4));
    }
}

/// Trees and rocks keep to the sides and the skyline, so that the middle is free to walk and fight on.
void groves(Canvas& c, Box land, const Scenery& s, Random& random) {
    // Land lower than 500 shrinks trees and rocks in proportion, to half size at 250; taller land
    // does not enlarge them.
    const double scale = std::fmin(1, land.h / 500);
    int seed = static_cast<int>(random(0, 999));
    for (double x = random(0, 40); x < land.w; x += random(25, 90)) {
        if (std::abs(x - land.w / 2) < 50) continue;
        const Point foot(x, land.y + random(6, 26) * scale);
        // pine makes its own generator from this seed, so changes to its draws leave the shared
        // ones alone. Counting up gives neighbours different shapes.
        pine(c, foot, random(30, 54) * scale, s.foliage.mixed(s.mist, 0.3), ++seed);
    }
    double side = 0;
    // Listed from far to near, since later trees must cover earlier ones. side flips between 0 and
    // 1, and 1 - 2 * side turns the shifts inwards: rightwards at the left edge, leftwards at the
    // right edge.
    for (const double depth : {0.17, 0.24, 0.46, 0.58, 0.88, 0.97}) {
        const Point foot = land.at(side, depth) + Point((1 - 2 * side) * random(0, 26), 0);
        pine(c, foot, (85 + 140 * depth) * scale, s.foliage, ++seed);
        rock(c, foot + Point((1 - 2 * side) * 26, 8) * scale, (22 + 40 * depth) * scale, s.mountain.mixed(kAsh, 0.6));
        side = 1 - side;
    }
}

}  // namespace

Scenery scenery(int number) {
    // Numbers wrap round, so kSceneries itself gives the first palette again.
    return kPalettes.at(number % kSceneries);
}

Scenery scenery(Color tone) {
    return {tone.lighter(0.25), tone.lighter(0.85), tone.darker(0.3), tone.mixed(kTan, 0.5), tone};
}

Painter mountains(Scenery s, int seed) {
    return [=](Canvas& c) {
        c.clipped(c.box(), [&](Canvas&) {
            Random random(seed);
            sky(c, s, random);
            const double w = c.width(), h = c.height();
            // near goes from the farthest range to the closest. For a height of 100 the first box
            // spans 10 to 82 and the last 58 to 100, so far summits can show above near ones.
            for (const double near : {0.0, 0.33, 0.66, 1.0}) {
                const double height = h * (0.72 - 0.3 * near), foot = h * (0.82 + 0.18 * near);
                const Box box(0, foot - height, w, height);
                // Hides whatever lies below this foot, starting 1 higher to cover the seam. The
                // clip cuts off the excess at the bottom.
                c.fill(Box(0, foot - 1, w, h), s.mist);
                range(c, box, s.sky.mixed(s.mist, 0.4).mixed(s.mountain, 0.25 + 0.75 * near), s.mist, random);
                for (int i = 0; i < 2; ++i) {
                    c.glow(around(random.in({0, foot - height * 0.45, w, height * 0.3}), w * 0.6, h * 0.1),
                           s.mist.alpha(0.6));
                }
            }
        });
    };
}

Painter landscape(Scenery s, int seed, double horizon) {
    return [=](Canvas& c) {
        c.clipped(c.box(), [&](Canvas&) {
            // The offset gives the ground other draws than the mountains, which use the plain
            // seed.
            Random random(seed + 500);
            const Box land(0, c.height() * horizon, c.width(), c.height() * (1 - horizon));
            // The mountains reach 24 below the horizon, while the first crest dips at most 3.6
            // under it, so the ground covers the join.
            c.paint({0, 0, c.width(), std::round(land.y + 24)}, mountains(s, seed));
            meadow(c, land, s, random);
            trail(c, land, s, random);
            undergrowth(c, land, s, random);
            groves(c, land, s, random);
            c.grain();
        });
    };
}

Painter watermark(Color color, int seed) {
    return [=](Canvas& c) {
        Random random(seed);
        // One generator serves both ridges, so they differ, and where the translucent fills
        // overlap the tone deepens.
        for (const double top : {0.0, 0.35}) {
            const Box box(0, c.height() * top, c.width(), c.height() * (1 - top));
            c.fill(below(skyline(box, random), box.bottom()), vertical(box, {color.alpha(0.24), color.alpha(0.02)}));
        }
    };
}

}  // namespace talvero::art
