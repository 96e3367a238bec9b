/*
 * Draws backgrounds, frames and captioned pieces, each as a closure over copies of its arguments.
 * Depth comes from stacked strokes: translucent lines of growing width add up to a soft edge, and
 * a clip turns it into inner shading. Mirrored parts are drawn once and repeated with a horizontal
 * scale of -1. Bigger pieces such as card paint other painters into boxes of their own, and layers
 * and at let callers combine painters in the same way.
 */
#include "art/painters.h"

namespace talvero::art {

Painter row(Color tint) {
    return [=](Canvas& c) {
        // Leaves 3.5 free below but 1.5 above, which gives the shadow shifted down by 2 its room.
        const Box body(2, 1.5, c.width() - 4, c.height() - 5);
        const Shape shape = rounded(body, 10);
        c.soft(rounded(body.inset(1).moved(0, 2), 10), kWood.alpha(0.3), 2);
        c.fill(shape, vertical(body, {tint.lighter(0.35), tint, tint.mixed(kTan, 0.25)}));
        c.clipped(shape, [&](Canvas&) {
            const double height = std::fmin(body.h * 0.75, 110);
            // The seed is the body height, so rows of equal height show the same hills if their
            // widths match.
            c.paint({body.x, body.bottom() - height, body.w, height}, watermark(kBronze.alpha(0.6), int(body.h)));
            c.grain(0.6);
        });
        c.stroke(shape, kBronze, 1.5);
        c.stroke(rounded(body.inset(2.5), 8), kWhite.alpha(0.7), 1);
    };
}

Painter panel(Color fill) {
    return [=](Canvas& c) {
        const Box body = c.box().inset(2), sheet = body.inset(8);
        c.soft(rounded(body.inset(1), 16), kInk.alpha(0.6), 3);
        c.fill(rounded(body, 16), kWood);
        c.stroke(rounded(body.inset(2), 14), kWood.lighter(0.22), 1.5);
        c.fill(rounded(sheet, 9), fill);
        c.clipped(rounded(sheet, 9), [&](Canvas&) {
            // The clip keeps the inner half of each stroke, so they reach from 2 to 16 inwards.
            // Eight overlap at the rim and one remains at the far end, which makes a gradual
            // shade.
            for (int i = 1; i <= 8; ++i) c.stroke(rounded(sheet, 9), kBronze.alpha(0.04), i * 4);
        });
        c.stroke(rounded(sheet, 9), kGold, 2.5);
        cornerKeys(c, sheet.inset(6), 10, kBronze.alpha(0.6));
        for (const Point corner : {body.at(0, 0), body.at(1, 0), body.at(0, 1), body.at(1, 1)}) {
            // The whole outline is stroked again, but the clip lets through just the part within
            // 32 of this corner, which forms a metal cap.
            c.clipped(around(corner, 64, 64), [&](Canvas&) {
                c.stroke(rounded(body.inset(4), 13), kInk, 9);
                c.stroke(rounded(body.inset(4), 13), radial(corner, 36, {kWhite, kGold, kBronze}), 6.5);
            });
        }
    };
}

Painter plate(Color fill) {
    return [=](Canvas& c) {
        const Box body = c.box().inset(1.5);
        // Below 44 the ends become semicircles: a body of 40 gets a radius of 20, one of 60 gets
        // 12.
        const double radius = body.h < 44 ? body.h / 2 : 12;
        c.fill(rounded(body, radius), vertical(body, {fill.lighter(0.12), fill, fill.darker(0.06)}));
        c.stroke(rounded(body, radius), vertical(body, {kGold, kBronze}), 2);
    };
}

Painter well(Color fill) {
    return [=](Canvas& c) {
        const Shape shape = rounded(c.box().inset(1), 9);
        c.fill(shape, fill);
        c.clipped(shape, [&](Canvas&) {
            // Shifted down by 1.5, so the shade reaches further in at the top than at the bottom
            // and the surface looks sunken.
            for (int i = 1; i <= 4; ++i) c.stroke(rounded(c.box().moved(0, 1.5), 9), kWood.alpha(0.07), i * 3);
            c.grain(0.6);
        });
        c.stroke(shape, kBronze.alpha(0.8), 1.3);
    };
}

Painter outline(Color color) {
    return [=](Canvas& c) {
        // The inset of 6 is half the widest stroke of 12, so the glow ends right at the canvas
        // edge.
        const Shape shape = rounded(c.box().inset(6), 10);
        for (int i = 1; i <= 4; ++i) c.stroke(shape, color.alpha(0.22), 3 * i);
        c.stroke(shape, color, 4.5);
        c.stroke(shape, color.lighter(0.8), 1.8);
    };
}

Painter ribbon(std::string caption, Color tone) {
    return [=](Canvas& c) {
        const double w = c.width(), h = c.height(), tail = std::fmin(h * 0.6, w / 7);
        const Shape end =
            polygon({{1, h * 0.2}, {tail * 1.5, h * 0.2}, {tail * 1.5, h - 1}, {1, h - 1}, {tail / 2, h * 0.6}});
        // The scale of -1 mirrors the left tail about the centre to make the right one. Both reach
        // half a tail under the body, which is painted later and hides the join.
        for (const double side : {1, -1}) {
            c.turned(c.centre(), 0, {side, 1}, [&](Canvas&) { c.fill(end, sheen(c.box(), tone.darker(0.35))); });
        }
        const Box body(tail, 2, w - 2 * tail, h * 0.84 - 2);
        c.fill(body, vertical(body, {tone.lighter(0.2), tone, tone.darker(0.2)}));
        gild(c, rounded(body, 2), body, 1.5);
        Lettering style = gilt(body.h * 0.66, tone.darker(0.7));
        style.maxWidth = body.w - 12;
        c.text(caption, body.centre(), style);
    };
}

Painter heading(std::string caption, Color color) {
    return [=](Canvas& c) {
        const double size = std::fmin(32, c.height() * 0.75), y = c.height() / 2;
        // Length of each rule. The text is estimated at size / 3 per byte, so a three-byte Chinese
        // character counts as size wide. On 300 by 40 with 12 bytes, size is 30, the text 120 and
        // the rule (300 - 120) / 2 - 14 = 76.
        const double end = (c.width() - size * static_cast<double>(caption.size()) / 3) / 2 - 14;
        for (const double side : {1, -1}) {
            // Long captions leave no room for a rule worth drawing, so both sides go without.
            if (end < 16) break;
            c.turned(c.centre(), 0, {side, 1}, [&](Canvas&) {
                c.fill(Box(0, y - 1, end, 2), linear({0, 0}, {end, 0}, {kBronze.alpha(0), kBronze}));
                c.fill(starShape({end, y}, 7, 3.5, 4), kBronze);
            });
        }
        c.text(caption, c.centre(), {.size = size, .color = color, .maxWidth = c.width() - 4});
    };
}

Painter banner(std::string title, Color tone, std::string emoji) {
    return [=](Canvas& c) {
        const Box b = c.box();
        // Titles of equal length in bytes share the same brushwork.
        Random random(static_cast<int>(title.size()));
        c.glow(b, tone.lighter(0.3).alpha(0.7));
        for (int i = 0; i < 46; ++i) {
            // Strokes further from the middle start later and end sooner, by up to about 0.1 of
            // the width, which tapers the patch above and below.
            const double v = random(0.24, 0.76), edge = std::abs(v - 0.5) * 0.4;
            const Point from = b.at(edge + random(0, 0.12), v + 0.04), to = b.at(1 - edge - random(0, 0.12), v - 0.04);
            const double width = b.h * random(0.03, 0.13);
            c.fill(leaf(from, to, width), tone.darker(random(0.05, 0.6)).alpha(0.7));
        }
        for (const double v : {0.2, 0.8}) c.fill(leaf(b.at(0.08, v + 0.04), b.at(0.92, v - 0.04), 2.5), kGold);
        const double flank = emoji.empty() ? 0 : std::fmin(b.h * 0.55, b.w * 0.17);
        for (const double side : {1, -1}) {
            c.turned(b.centre(), 0, {side, 1}, [&](Canvas&) {
                c.emoji(emoji, {b.w * 0.04 + flank / 2, b.h / 2}, flank);
            });
        }
        Lettering style = gilt(b.h * 0.52, tone.darker(0.8));
        // What the two flanking emoji take comes off the title. On 400 by 100, flank is min(55,
        // 68) = 55, which leaves 344 - 110 = 234.
        style.maxWidth = b.w * 0.86 - 2 * flank;
        c.text(title, b.centre(), style);
        for (int i = 0; i < 6; ++i) sparkle(c, b.at(0.15 + 0.14 * i, i % 2 ? 0.17 : 0.83), b.h * random(0.03, 0.07));
    };
}

Painter card(std::string title, std::string emoji, Color tone, std::vector<std::string> lines) {
    return [=](Canvas& c) {
        const Box body = c.box().inset(3);
        // The picture gets the height that title and lines leave over, so the card must be tall
        // enough for its text. A body of 294 with a title and three lines has a head of 46, a foot
        // of 96 and a middle of 152.
        const double head = title.empty() ? 0 : std::fmin(46, body.h * 0.22), pitch = 28;
        const double foot = lines.empty() ? 0 : pitch * static_cast<double>(lines.size()) + 12;
        const Box middle(body.x, body.y + head, body.w, body.h - head - foot);
        c.clipped(rounded(body, 12), [&](Canvas&) {
            c.paint(body, mountains(scenery(tone), static_cast<int>(title.size() + tone.r * 90)));
            c.fill(Box(body.x, middle.bottom(), body.w, foot), kCream.alpha(0.85));
            c.grain();
        });
        const double size = std::fmin(150, std::fmin(middle.w, middle.h) * 0.7);
        if (!emoji.empty()) c.paint(around(middle.centre(), size * 1.4, size * 1.4), halo(kCream));
        c.emoji(emoji, middle.centre(), size);
        gild(c, rounded(body, 12), body);
        // Comes after the gilding, so that the ribbon lies over the frame.
        if (head > 0)
            c.paint(around({c.width() / 2, 8 + head / 2}, std::fmin(body.w - 12, 320), head), ribbon(title, tone));
        Point line(c.width() / 2, middle.bottom() + 5 + pitch / 2);
        for (const std::string& text : lines) {
            c.text(text, line, {.size = 22, .maxWidth = body.w - 16});
            line.y += pitch;
        }
    };
}

Painter caption(std::string text, Lettering style) {
    return [=](Canvas& c) {
        Lettering fitted = style;
        // A maxWidth of 0 means that the caller set none, and the text then keeps 3 free on either
        // side. The captured style is const inside the closure, hence the copy.
        if (fitted.maxWidth == 0) fitted.maxWidth = c.width() - 6;
        c.text(text, style.align == Align::kLeft ? Point(3, c.height() / 2) : c.centre(), fitted);
    };
}

Painter layers(std::vector<Painter> painters) {
    return [=](Canvas& c) {
        // The first painter in the list ends up at the bottom, as they share one canvas.
        for (const Painter& painter : painters) painter(c);
    };
}

Painter at(Box box, Painter painter) {
    // The painter sees the box as a canvas of its own and measures width, centre and radius from
    // it.
    return [=](Canvas& c) { c.paint(box, painter); };
}

}  // namespace talvero::art
