/*
 * Builds two kinds of picture around an emoji: a tile that fills its canvas and an arched card
 * with mountains behind the figure. Each painter is a closure over copies of its arguments, and
 * nothing is drawn until it is handed a canvas. Both work from back to front, so the order of the
 * calls decides what covers what.
 */
#include "art/painters.h"

namespace talvero::art {
namespace {

/// A tablet with a pointed arch, like a temple window.
Shape arch(Box b) {
    Shape shape;
    shape.move(b.at(0.08, 1)).bend(b.at(0, 1), b.at(0, 0.93)).line(b.at(0, 0.2));
    shape.curve(b.at(0, 0.04), b.at(0.36, 0.08), b.at(0.5, 0)).curve(b.at(0.64, 0.08), b.at(1, 0.04), b.at(1, 0.2));
    return shape.line(b.at(1, 0.93)).bend(b.at(1, 1), b.at(0.92, 1)).close();
}

}  // namespace

Painter itemTile(std::string emoji, Color tone) {
    return [=](Canvas& c) {
        c.fill(c.box(), radial(c.centre(), c.radius() * 1.5, {tone.lighter(0.7), tone, tone.darker(0.6)}));
        c.faded(0.45, halo(tone.lighter(0.6)));
        c.grain();
        c.glow(around(c.box().at(0.5, 0.84), c.width() * 0.7, c.height() * 0.16), kInk.alpha(0.4));
        c.emoji(emoji, c.centre(), c.radius() * 1.36);
        sparkle(c, c.box().at(0.82, 0.18), c.radius() * 0.14);
    };
}

Painter figureCard(std::string emoji, Color tone, int seed, bool large) {
    return [=](Canvas& c) {
        const Box card(22, 12, c.width() - 44, c.height() - 20), scene = card.inset(7);
        // Fixed at 126 from the top, so a taller canvas adds room below and leaves the figure in
        // place. The shadow 68 lower suits an emoji of 140, whose half is 70.
        const Point heart(c.width() / 2, 126);
        c.soft(arch(card), large ? kRed.alpha(0.8) : kInk.alpha(0.4), large ? 11 : 5);
        c.fill(arch(card), vertical(card, {tone.darker(0.25), tone.darker(0.6)}));
        c.clipped(arch(scene), [&](Canvas&) {
            c.paint(scene, mountains(scenery(tone), seed));
            c.fill(ellipse(around(card.at(0.5, 0.98), card.w * 1.7, 100)),
                   linear(card.at(0, 0.76), card.at(0, 1), {tone.lighter(0.35), tone.darker(0.35)}));
            c.glow(around(heart, 180, 180), kWhite.alpha(0.6));
            c.glow(around(heart + Point(0, 68), 140, 26), kInk.alpha(0.45));
            c.grain();
        });
        c.stroke(arch(scene), kGold.lighter(0.4), 1.5);
        gild(c, arch(card), card, 3.5);
        cloud(c, card.at(0.2, 0.915), 40, kGold.lighter(0.45));
        cloud(c, card.at(0.8, 0.915), 40, kGold.lighter(0.45));
        c.paint(around(card.at(0.5, 0.955), 28, 28), emblem("", tone));
        // Drawn outside the clip, so that a wide emoji may overlap the frame.
        c.emoji(emoji, heart, large ? 164 : 140);
    };
}

}  // namespace talvero::art
