/*
 * Returns a painter that draws a small robed figure, running or standing, at one moment of a
 * repeating cycle. traveller() turns the phase into a swing, a lift and a flutter, and hands these
 * to helpers that draw legs, sleeves, robe and head at fixed sheet coordinates. Later strokes
 * cover earlier ones, so the order of calls decides what lies in front: legs, long hair, one
 * sleeve, robe, other sleeve, head.
 */
#include "art/painters.h"

namespace talvero::art {
namespace {

// Drawn on a sheet of this size with the feet at (65, 162), then scaled to the canvas.
constexpr Size kSheet{130, 170};
constexpr Color kSkin = rgb(0xFFE2C4), kHair = rgb(0x33262E);

void legs(Canvas& c, double swing) {
    for (const double side : {-1, 1}) {
        // With y pointing down, kPi / 2 hangs a leg straight down: the foot lands at y 134 + 23 =
        // 157. The sign of `side` sends the two feet in opposite directions.
        const Point hip(65 + 7 * side, 134), foot = hip + polar(kPi / 2 + side * swing * 0.85, 23);
        c.stroke(polyline({hip, foot}), kInk, 12);
        c.stroke(polyline({hip, foot}), kCream, 9);
        inked(c, ellipse(around(foot + Point(3, 1), 18, 9)), kWood);
    }
}

void sleeve(Canvas& c, Point shoulder, double angle, Color cloth) {
    // The arm is drawn hanging down and then turned about the shoulder, so the points below ignore
    // the angle. The hand comes first so that the cuff covers its top.
    c.turned(shoulder, angle, {1, 1}, [&](Canvas&) {
        inked(c, circle(shoulder + Point(0, 33), 5), kSkin);
        Shape shape;
        shape.move(shoulder + Point(-5, 0)).bend(shoulder + Point(0, -5), shoulder + Point(5, 0));
        shape.line(shoulder + Point(9, 29)).bend(shoulder + Point(-2, 34), shoulder + Point(-12, 31)).close();
        inked(c, shape, cloth);
        c.stroke(polyline({shoulder + Point(7, 28), shoulder + Point(-10, 30)}), kCream, 3.5);
    });
}

void robe(Canvas& c, const Costume& costume, double flutter) {
    inked(c, leaf({52, 116}, {22, 128 - flutter}, 7, 4), costume.sash);
    Shape cloth;
    // A flutter of 12 pulls the hem's left corner from x 38 to 34, while the right corner stays.
    cloth.move({53, 84}).line({77, 84}).bend({82, 112}, {90, 144}).bend({65, 152}, {38 - flutter / 3, 143});
    inked(c, cloth.bend({49, 112}, {53, 84}).close(), sheen({0, 70, 1, 85}, costume.robe));
    c.stroke(Shape().move({42, 141}).bend({65, 149}, {87, 142}), kGold, 2.5);
    c.stroke(polyline({{58, 87}, {67, 100}}), kCream, 4);
    c.stroke(polyline({{75, 87}, {60, 110}}), kCream, 4);
    inked(c, rounded({49, 110, 33, 8}, 3), costume.sash);
    inked(c, circle({71, 126}, 3.5), kJade.lighter(0.4));
}

void head(Canvas& c, const Costume& costume, double flutter) {
    inked(c, leaf({52, 22}, {18, 34 - flutter}, 6, -5), costume.sash);
    inked(c, circle({58, 19}, 11), kHair);
    if (costume.longHair) inked(c, circle({84, 23}, 9), kHair);
    inked(c, ellipse({31, 23, 66, 62}), vertical({0, 23, 1, 62}, {kHair.lighter(0.18), kHair}));
    inked(c, ellipse({41, 40, 54, 48}), vertical({0, 40, 1, 48}, {kSkin.darker(0.08), kSkin, kSkin}));
    Shape fringe;
    fringe.move({37, 70}).bend({32, 30}, {68, 30}).bend({99, 32}, {96, 62}).bend({86, 56}, {80, 44});
    c.fill(fringe.bend({72, 56}, {60, 57}).line({62, 49}).bend({54, 58}, {46, 59}).line({45, 76}).close(), kHair);
    c.stroke(arc({65, 56}, 26, -2.3, -1.4), kWhite.alpha(0.3), 2.5);
    for (const double x : {61, 83}) {
        c.fill(ellipse(around({x, 66}, 7, 10)), kInk);
        c.fill(circle({x + 1, 63.5}, 1.8), kWhite);
        c.glow(around({x + (x < 70 ? -6 : 4), 75}, 14, 9), kRed.alpha(0.35));
    }
    // Angles grow clockwise here, so 0.5 to kPi - 0.5 passes through the bottom of the circle and
    // gives a smile.
    c.stroke(arc({72, 74}, 4.5, 0.5, kPi - 0.5), kRed.darker(0.3), 1.6);
    c.stroke(polyline({{49, 28}, {66, 25}}), kGold, 4);
    if (costume.longHair) c.emoji("🌸", {42, 38}, 20);
}

}  // namespace

Painter traveller(Costume costume, double phase, bool running) {
    return [=](Canvas& c) {
        // The phase counts in whole turns: 0.25 gives a wave of 1, and 0.5 brings it back to 0.
        const double wave = std::sin(kTurn * phase), swing = running ? wave : 0;
        // The absolute value gives two hops per cycle, one for each stride. The running flutter
        // stays between 7 and 17, so the cloth keeps trailing.
        const double lift = running ? 5 * std::abs(wave) : 1.2 * wave, flutter = running ? 12 + 5 * wave : 3 * wave;
        const Painter body = [&](Canvas&) {
            if (costume.longHair) inked(c, leaf({48, 44}, {32 - flutter, 128 - flutter}, 24, -6), kHair);
            sleeve(c, {77, 90}, -0.25 + 0.8 * swing, costume.robe.darker(0.15));
            robe(c, costume, flutter);
            sleeve(c, {53, 91}, 0.2 - 0.8 * swing, costume.robe.lighter(0.2));
            head(c, costume, flutter);
        };
        // Width and height scale separately: a 260 by 340 canvas doubles both, while other
        // proportions stretch the figure.
        c.turned({0, 0}, 0, {c.width() / kSheet.w, c.height() / kSheet.h}, [&](Canvas&) {
            legs(c, swing);
            // The legs stay outside this call, so lift and lean move the upper body alone.
            c.turned({65, 150}, running ? 0.1 : 0, {1, 1}, at(Box(0, -lift, kSheet.w, kSheet.h), body));
        });
    };
}

}  // namespace talvero::art
