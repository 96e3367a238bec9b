/*
 * Makes the two-state controls, each as a pair of painters: at rest, then pressed or selected. The
 * second look is the first one shrunk, a darker one shrunk, a separate drawing, or the same base
 * with a tick laid over it. Sizes are worked out from the canvas when a painter runs, with a few
 * fixed pixel margins, and the painters keep their own copies of colours and captions.
 */
#include "art/painters.h"

namespace talvero::art {
namespace {

Painter lozenge(Color tone, const std::string& caption) {
    return [=](Canvas& c) {
        // Leaves 4.5 pixels free at the bottom for the shadow, which is shifted down and blurred.
        const Box body(2, 1.5, c.width() - 4, c.height() - 6);
        // A picture 36 high has a body of 30 and a radius of 10; from a height of 45 the radius
        // stays at 13.
        const double radius = std::fmin(13, body.h / 3);
        c.soft(rounded(body.inset(1).moved(0, 2.5), radius), kInk.alpha(0.4), 2);
        c.fill(rounded(body, radius), vertical(body, {tone.darker(0.4), tone.darker(0.62)}));
        // The darker body shows around this inset face as a rim. Each radius shrinks with its
        // inset, so the corners stay parallel.
        const Box face = body.inset(2);
        c.fill(rounded(face, radius - 2),
               vertical(face, {tone.lighter(0.78), tone.lighter(0.4), tone.lighter(0.1), tone.darker(0.06)}));
        c.stroke(rounded(face.inset(1), radius - 3), vertical(face, {kWhite.alpha(0.9), kWhite.alpha(0.25)}), 1.3);
        c.grain(0.6);
        c.text(caption, body.centre(), {.size = std::fmin(28, body.h * 0.62), .maxWidth = body.w - 14});
    };
}

Painter tabLook(bool selected) {
    return [=](Canvas& c) {
        // Labels are centred on a body 6 pixels narrower than the picture; its foot meets the frame below.
        const double top = selected ? 3 : 7, foot = c.height() - (selected ? 2 : 6);
        // The shape runs 20 pixels past the foot, more than its corner radius, so the clip cuts
        // off the lower corners and bottom line and leaves the tab open below. The shading follows
        // `body` and so ends at the visible foot.
        const Box body(1, top, c.width() - 6, foot - top), tall(body.x, body.y, body.w, body.h + 20);
        c.clipped(Box(0, 0, c.width(), foot), [&](Canvas&) {
            c.soft(rounded(tall.moved(1.5, 1), 14), kInk.alpha(0.3), 2);
            c.fill(rounded(tall, 14), selected ? vertical(body, {kGold.lighter(0.4), kCream, kPaper})
                                               : vertical(body, {kTan.lighter(0.15), kTan.darker(0.14)}));
            c.stroke(rounded(tall, 14), selected ? kWood : kWood.alpha(0.7), 2);
            c.stroke(rounded(tall.inset(2.5), 12), selected ? kGold : kCream.alpha(0.35), 2);
        });
    };
}

Halves tickable(const Painter& base) {
    return {base, layers({base, [](Canvas& c) {
                              const Box b = c.box();
                              const Shape tick = polyline({b.at(0.26, 0.52), b.at(0.44, 0.7), b.at(0.76, 0.29)});
                              // The wider dark stroke goes first and is left showing as a rim,
                              // 0.06 of the radius on each side.
                              c.stroke(tick, kJade.darker(0.6), c.radius() * 0.36);
                              c.stroke(tick, sheen(b, rgb(0x4DB33F)), c.radius() * 0.24);
                          }})};
}

}  // namespace

Halves pressable(Painter look) {
    // The pivot lies below the middle, so the look sinks as it shrinks: at a height of 100 the top
    // drops 4.9 pixels and the bottom rises 2.1.
    return {look, [=](Canvas& c) { c.turned(c.box().at(0.5, 0.7), 0, {0.93, 0.93}, look); }};
}

Halves button(Color tone, std::string caption) {
    // Only the pressed half of the darker lozenge is used.
    return {lozenge(tone, caption), pressable(lozenge(tone.darker(0.14), caption)).right};
}

Halves roundButton(std::string symbol, std::string caption, Color tone) {
    return pressable([=](Canvas& c) {
        const double size = std::fmin(24, c.height() * 0.27);
        // A caption takes just 0.6 of its size from the medallion, so it overlaps the foot. At a
        // height of 80 the letters are 21.6 and the medallion is at most 67.
        const double side = std::fmin(c.width(), c.height() - (caption.empty() ? 0 : size * 0.6));
        c.paint(Box((c.width() - side) / 2, caption.empty() ? (c.height() - side) / 2 : 0, side, side),
                emblem(symbol, tone));
        Lettering style = gilt(size);
        style.maxWidth = c.width() - 6;
        c.text(caption, {c.width() / 2, c.height() - size * 0.5 - 4}, style);
    });
}

Halves tab() {
    return {tabLook(false), tabLook(true)};
}

Halves tickBox() {
    return tickable([](Canvas& c) {
        // Fills the whole box first, as the rounded frame does not reach into the corners.
        c.fill(c.box(), kCream.mixed(kPaper, 0.25));
        c.paint(c.box().inset(5), well(kWhite));
        gild(c, rounded(c.box().inset(5), 8), c.box(), 2.5);
    });
}

Halves radio() {
    return tickable([](Canvas& c) {
        const Shape disc = circle(c.centre(), c.radius() - 4);
        c.fill(disc, vertical(c.box(), {kTan, kWhite, kWhite}));
        gild(c, disc, c.box());
    });
}

}  // namespace talvero::art
