// The pack's rows, the award pop-ups and the fragment forge.

#include "art/painters.h"

namespace talvero::art {
namespace {

constexpr Size kRow{572, 128};

/// Names the value that the client writes to its right, on one of a row's three lines.
Painter label(std::string text, double x, int line) {
    return at({x - 3, 14 + 35 * line, 80, 30},
              caption(std::move(text), {.size = 21, .color = kBronze.darker(0.25), .align = Align::kLeft}));
}

Painter levelAndStar() {
    return layers({label("等级", 284, 0), at({402, 17, 24, 24}, stars())});
}

/// A JPEG button has square corners, so they take the colour of the row behind them.
Halves rowButton(Color tone, const std::string& caption) {
    const Painter ground = [](Canvas& c) { c.fill(c.box(), kCream.mixed(kTan, 0.08)); };
    const Halves looks = button(tone, caption);
    return {layers({ground, looks.left}), layers({ground, looks.right})};
}

void rows(Pack& pack) {
    pack.add(icon("21.jpg"), kRow, layers({row(), levelAndStar(), label("战力", 284, 1)}));
    pack.add(icon("3.jpg"), kRow, layers({row(), levelAndStar()}));
    pack.add(icon("22.jpg"), kRow, layers({row(), label("数量", 284, 0)}));
    pack.add(icon("2.jpg"), kRow, layers({row(), label("数量", 284, 0)}));
    pack.add(icon("5.jpg"), kRow,
             layers({row(), levelAndStar(), label("售价", 132, 2), at({182, 87, 24, 24}, coin(kSilver))}));
    pack.add(icon("16.jpg"), kRow, layers({row(), label("剩余", 420, 1)}));
    pack.add(icon("129.jpg"), {416, 120}, row());

    pack.add(icon("34.jpg"), {118, 54}, rowButton(kOrange, "吞噬"));
    pack.add(icon("35.jpg"), {118, 54}, rowButton(kJade, "培养"));
    pack.add(icon("38.jpg"), {118, 54}, rowButton(kGold, "使用"));
    pack.add(icon("31.png"), {250, 56}, button());
}

void popUps(Pack& pack) {
    pack.add(icon("147.png"), {490, 64}, plate(kTan.lighter(0.45)));
    pack.add(icon("150.png"), {340, 60}, ribbon("获得奖励"));
    pack.add(icon("24.png"), {500, 380}, layers({panel(), at({80, 30, 340, 60}, ribbon("恭喜获得"))}));
    pack.add(icon("14.jpg"), {430, 124}, row());

    pack.add(icon("204.png"), {440, 44}, plate(kWood.darker(0.3)));
    pack.add(icon("205.png"), {36, 36}, stars());
    for (int quality = 1; quality <= 5; ++quality) {
        const Color tone = quality == 1 ? kGold : qualityColor(quality);  // the first also serves 6 and 7
        pack.add(icon(std::to_string(205 + quality) + ".png"), {380, 380}, halo(tone));
    }
}

/// Six places joined by threads of light to a crucible, over a dark ground for the cost line.
void forge(Canvas& c) {
    c.paint(c.box(), mountains({kInk, kViolet.darker(0.45), kViolet.darker(0.7), kInk, kTeal}, 15));
    c.fill(c.box(), vertical(c.box(), {kInk.alpha(0.1), kInk.alpha(0.3), kInk.alpha(0.75)}));
    const Point hearth(287, 272);
    c.glow(around(hearth, 460, 260), kGold.alpha(0.4));
    for (int slot = 0; slot < 6; ++slot) {
        const Point place(107 + 160 * (slot % 3) + 40 * (slot / 3), 143 + 258 * (slot / 3));
        c.stroke(polyline({hearth, place}), kGold.alpha(0.55), 2.5);
        c.glow(around(place, 190, 190), kGold.alpha(0.45));
    }
    c.paint(around(hearth, 104, 104), emblem("🔥", kViolet.darker(0.3)));
    c.paint({47, 22, 480, 44}, heading("六片同星，合而升品", kGold.lighter(0.4)));
    gild(c, rounded(c.box().inset(2), 4), c.box());
}

void pickStrip(Canvas& c) {
    c.paint(c.box(), plate(kTan.lighter(0.45)));
    c.text("已选", {40, 34});
    for (int pick = 0; pick < 6; ++pick) c.paint({78 + 71 * pick, 7, 55, 55}, well(kTan));
}

}  // namespace

void packTable(Pack& pack) {
    rows(pack);
    popUps(pack);
    pack.add(icon("15.jpg"), {574, 580}, forge);
    pack.add(icon("17.jpg"), {573, 69}, pickStrip);
}

}  // namespace talvero::art
