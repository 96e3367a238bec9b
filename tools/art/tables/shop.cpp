// The shop, the recharge screen and the energy offer.

#include "art/painters.h"

namespace talvero::art {
namespace {

Painter itemCell() {
    return row(kCream.mixed(kGold, 0.15));
}

// Places and sizes are taken from the canvas, so the same heap serves squares of 96 and of 110.
// The coins are listed from the top down, and lower ones overlap those above.
void coinHeap(Canvas& c, Color metal) {
    const double size = c.radius() * 0.8;
    for (const Point spot : {Point(0.5, 0.32), {0.34, 0.5}, {0.66, 0.5}, {0.23, 0.72}, {0.77, 0.72}, {0.5, 0.72}}) {
        c.paint(around(c.box().at(spot.x, spot.y), size, size), coin(metal));
    }
    sparkle(c, c.box().at(0.78, 0.22), 9);
}

// Binds the metal, so that the heap can be passed wherever a painter is expected.
Painter heapOf(Color metal) {
    return [=](Canvas& c) { coinHeap(c, metal); };
}

void festiveGround(Canvas& c) {
    const Box body = c.box().inset(3);
    // The clip keeps the glow and the clouds inside the rounded corners; the gilding follows
    // outside the clip, so that its full width shows.
    c.clipped(rounded(body, 12), [&](Canvas&) {
        c.fill(body, vertical(body, {kRed, kRed.darker(0.35)}));
        c.glow(around({c.width() / 2, 40}, c.width(), 200), kOrange.alpha(0.8));
        cloud(c, {54, 44}, 64, kGold.alpha(0.8));
        cloud(c, {c.width() - 54, 44}, 64, kGold.alpha(0.8));
    });
    gild(c, rounded(body, 12), body);
}

/// Four reward places, 126 apart about the middle: silver, gold, and two that the client fills.
void firstRecharge(Canvas& c) {
    festiveGround(c);
    c.text("首充大礼", {c.width() / 2, 40}, gilt(42));
    c.text("首次充值任意金额，即可获得", {c.width() / 2, 82}, {.size = 22, .color = kCream});
    // Four places 122 wide at steps of 126 take 3 * 126 + 122 = 500, hence the start 250 left of
    // the middle. On a width of 564 they run from 32 to 532.
    const Box silver(c.width() / 2 - 250, 104, 122, 162), gold = silver.moved(126, 0);
    // The first element spells out its type so that the second can be written in bare braces.
    for (const auto& [place, metal] : {std::pair(silver, kSilver), {gold, kGold}}) {
        c.paint(place, itemCell());
        c.paint({place.x + 13, place.y + 8, 96, 96}, heapOf(metal));
    }
    c.text("银币", silver.at(0.5, 0.7), {.size = 20});
}

// Reuses firstRecharge() on the lower 280 of the canvas. As that painter measures from the middle,
// its 500 wide row still fits the width of 520, with 10 to spare at either end.
void firstRechargeOffer(Canvas& c) {
    c.paint({120, 6, 280, 56}, ribbon("金币不足"));
    c.paint({0, c.height() - 280, c.width(), 280}, firstRecharge);
}

void chooser(Canvas& c) {
    festiveGround(c);
    c.text("首充金币双倍", {c.width() / 2, 44}, gilt(40));
    c.paint({26, 84, 110, 110}, heapOf(kGold));
    const Lettering line{.size = 26, .color = kCream, .align = Align::kLeft};
    c.text("双倍仅限首次充值，", {160, 118}, line);
    c.text("充得越多，送得越多！", {160, 160}, line);
}

// Slopes gently upwards to the right: on the 110 by 14 picture it goes from y = 10.5 to 3.5.
void strike(Canvas& c) {
    c.stroke(polyline({c.box().at(0, 0.75), c.box().at(1, 0.25)}), kRed, 2.5);
}

/// Without lettering: it is both the special-price badge and, stretched, the block of the player's VIP level.
void highlight(Canvas& c) {
    // Fill and stroke share one outline; the inset of 1.5 leaves room for the outer half of the
    // stroke, 1.25.
    c.fill(rounded(c.box().inset(1.5), 8), kGold.lighter(0.5));
    c.stroke(rounded(c.box().inset(1.5), 8), kOrange, 2.5);
}

}  // namespace

void shopTable(Pack& pack) {
    pack.add(icon("110.png"), {564, 125}, row());
    pack.add(icon("111.png"), {136, 180}, itemCell());
    pack.add(icon("116.png"), {520, 352}, firstRechargeOffer);
    pack.add(icon("119.jpg"), {564, 280}, firstRecharge);
    pack.add(icon("120.png"), {280, 52}, ribbon("补充活力", kJade));
    pack.add(icon("121.png"), {110, 14}, strike);
    pack.add(icon("122.png"), {66, 36}, highlight);
    pack.add(icon("123.png"), {460, 210}, chooser);
    pack.add(icon("133.png"), {564, 122}, layers({row(), at({14, 12, 96, 96}, heapOf(kGold))}));
}

}  // namespace talvero::art
