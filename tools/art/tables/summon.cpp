// The two tabs of the summon screen.

#include "art/painters.h"
#include "content/summon_offers.h"

namespace talvero::art {
namespace {

constexpr Size kOffer{572, 188};

// The dark outline keeps the cream letters legible over the painted scenes.
Lettering pale(double size, Align align) {
    return {.size = size, .color = kCream, .outline = kInk.alpha(0.8), .align = align};
}

/// A framed scene, dark enough for the yellow prices.
Painter offerGround(Color tone, int seed) {
    return [=](Canvas& c) {
        // One shape serves both the clip and the gilding, so the frame follows the edge of the
        // scene exactly.
        const Shape shape = rounded(c.box().inset(2), 12);
        c.clipped(shape, [&](Canvas&) {
            c.paint(c.box(), mountains(scenery(tone), seed));
            // The veil thickens from 0.45 at the top to 0.85 at the bottom, so the scene fades
            // where it is lowest.
            c.fill(c.box(), vertical(c.box(), {tone.darker(0.6).alpha(0.45), tone.darker(0.75).alpha(0.85)}));
        });
        gild(c, shape, c.box());
    };
}

Painter travel(std::string title, std::string promise, std::string emoji, Color tone, int seed) {
    // The halo's box has its centre at (100, 94), the point where the emoji is drawn, so the two
    // have to be moved together.
    return layers({offerGround(tone, seed), at({14, 8, 172, 172}, halo(kGold)), [=](Canvas& c) {
                       c.emoji(emoji, {100, 94}, 104);
                       Lettering style = gilt(38);
                       style.align = Align::kLeft;
                       c.text(title, {212, 38}, style);
                       c.text(promise, {214, 80}, pale(22, Align::kLeft));
                       c.fill(rounded({210, 104, 204, 74}, 10), kInk.alpha(0.5));
                   }});
}

void freeCreature(Canvas& c) {
    c.paint(c.box(), offerGround(kRed, 4));
    for (const int side : {0, 1}) {
        // The result is dereferenced without a check, so both codes in kFreeCreatures must be ones
        // that findCreature() knows.
        const content::Creature& creature = *content::findCreature(content::kFreeCreatures[side]);
        // The centres are 104 and 449, whose middle, 276.5, is where the three lines of text
        // stand.
        const Point centre(104 + 345 * side, 58);
        c.glow(around(centre, 170, 116), qualityColor(creature.quality).lighter(0.4));
        c.emoji(creature.emoji, centre, 88);
        c.text(creature.name, centre + Point(0, 54), pale(22, Align::kCentre));
    }
    c.text("契兽赠礼", {277, 50}, gilt(38));
    c.text("五星契兽二选一", {277, 100}, pale(22, Align::kCentre));
    c.text("10级免费领取", {277, 134}, pale(22, Align::kCentre));
}

/// The chosen creature's place at the top, joined to the places of its three fragments.
void resonanceAltar(Canvas& c) {
    c.paint(c.box(), mountains({kTeal.darker(0.7), kTeal.darker(0.2), kTeal.darker(0.55), kInk, kTeal}, 11));
    c.fill(c.box(), vertical(c.box(), {kInk.alpha(0), kInk.alpha(0.25), kInk.alpha(0.8)}));
    const Point source(286, 83);
    c.paint(around(source, 250, 250), halo(kGold));
    for (const Point place : {Point(103, 223), Point(286, 253), Point(469, 223)}) {
        // The bend's control point has the x of the place and the y of the source, so a side
        // thread leaves level and drops straight down into its place. For the middle place that
        // point is the source itself, and the thread is a straight line. The wells are painted
        // later and hide the ends.
        c.stroke(Shape().move(source).bend({place.x, source.y}, place), kGold.alpha(0.7), 3);
        c.glow(around(place, 180, 180), kAzure.lighter(0.4).alpha(0.6));
        c.paint(around(place, 106, 106), layers({well(kTeal.darker(0.5)), at({28, 28, 50, 50}, symbol("🧩"))}));
        // The plate begins 58 below the place's centre, and the well above it ends at 53, which
        // leaves a gap of 5.
        c.paint(around(place + Point(0, 91), 130, 66), plate());
    }
    // Painted after the loop, so that it covers the point where the three threads start.
    c.paint(around(source, 106, 106), layers({well(), outline()}));
    gild(c, rounded(c.box().inset(2), 4), c.box());
}

}  // namespace

void summonTable(Pack& pack) {
    pack.add(icon("36.png"), {118, 54}, button(kGold, "唤灵"));
    pack.add(icon("260.png"), kOffer, freeCreature);
    pack.add(icon("261.png"), kOffer, travel("乡野游历", "寻得一至三星的契兽碎片", "🏕️", kJade, 1));
    pack.add(icon("262.png"), kOffer, travel("名山游历", "必得一只三至五星的契兽", "🏔️", kAzure, 2));
    pack.add(icon("263.png"), kOffer, travel("三千世界", "连得五只契兽，必有五星以上", "🐉", kViolet, 3));
    pack.add(icon("211.jpg"), {572, 586}, resonanceAltar);
    pack.add(icon("259.png"), {40, 40}, symbol("🧿"));
}

}  // namespace talvero::art
