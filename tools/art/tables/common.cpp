// Interface pictures that several features use.

#include "art/painters.h"

namespace talvero::art {
namespace {

/// Tiled eaves before far mountains, over the title panel.
void eaves(Canvas& c) {
    // Painted first: the mountains reach down to 52, and the tiles cover them from 34 on.
    c.paint({0, -14, 640, 66}, mountains(scenery(0), 5));
    const Box tiles(0, 34, 640, 25);
    c.fill(tiles, vertical(tiles, {kTeal.darker(0.2), kTeal.darker(0.7)}));
    // Tile centres run from 10 to 630, which leaves the same margin at both ends of the 640
    // pixels.
    for (int x = 10; x < 640; x += 20) {
        const Box tile(x - 6, 34, 12, 18);
        c.fill(tile, horizontal(tile, {kTeal.darker(0.2), kTeal.lighter(0.3), kTeal.darker(0.3)}));
        // The round end reaches down to 58.5, just inside the picture's height of 59.
        c.fill(circle({x, 52}, 6.5), kTeal.darker(0.15));
        c.stroke(circle({x, 52}, 4.5), kGold.alpha(0.8), 1.2);
    }
    // Comes last, so that the gilt rail lies over the upper ends of the tiles.
    gild(c, polyline({{0, 33}, {640, 33}}), {0, 31, 640, 4}, 2.5);
}

void closeCross(Canvas& c) {
    const Box b = around(c.centre() - Point(0, 1), 15, 15);
    // Both diagonals form one shape, so the translucent ink goes down in one stroke call instead
    // of two that overlap.
    const Shape cross = polyline({b.at(0, 0), b.at(1, 1)}).add(polyline({b.at(1, 0), b.at(0, 1)}));
    // The ink is 3 pixels wider than the cream, which leaves a dark rim of 1.5 on either side.
    c.stroke(cross, kInk.alpha(0.6), 7.5);
    c.stroke(cross, kCream, 4.5);
}

void leftWedge(Canvas& c) {
    // The corners are fractions of the canvas. At 44 x 44 the tip lies near (12, 20) and the
    // upright back edge at x = 29.
    c.fill(polygon({c.box().at(0.28, 0.46), c.box().at(0.66, 0.24), c.box().at(0.66, 0.68)}), kBrown);
}

void itemHeader(Canvas& c) {
    // Fades to nothing on the right, so the header shows no hard edge there.
    c.fill(rounded(c.box(), 12), horizontal(c.box(), {kTan.alpha(0.75), kTan.alpha(0.35), kTan.alpha(0)}));
    cloud(c, {34, 38}, 50, kBronze.alpha(0.6));
    cloud(c, {36, 78}, 38, kBronze.alpha(0.4));
}

void buttons(Pack& pack) {
    // Where button() gets a text, the wording is part of the picture and changes only by painting
    // it anew.
    pack.add(icon("3.png"), {220, 60}, button());
    pack.add(icon("11.png"), {150, 54}, button());
    pack.add(icon("12.png"), {110, 49}, button(kOrange, "充值"));
    pack.add(icon("27.png"), {118, 54}, button());
    pack.add(icon("27s.png"), {118, 54}, button(kAsh));
    // pressable wraps the finished layers, so the cross belongs to the picture it works on.
    pack.add(icon("30.png"), {47, 49}, pressable(layers({emblem("", kRed), closeCross})));
    pack.add(icon("32.png"), {150, 54}, button());
    pack.add(icon("33.png"), {110, 49}, button(kGold, "返回"));
    pack.add(icon("39.png"), {97, 50}, button());
    pack.add(icon("44.png"), {92, 92}, roundButton("确定", "", kRed));
    pack.add(icon("66.png"), {180, 58}, button(kGold, "重新连接"));
    pack.add(icon("76.png"), {250, 56}, button());
    pack.add(icon("114.png"), {44, 44}, pressable(layers({button().left, leftWedge})));  // also shown mirrored
    // The left member of what button() returns serves as a painter that layers can combine with
    // the arrow.
    pack.add(icon("115.png"), {52, 38}, pressable(layers({button().left, caption("▲", {.size = 22})})));
    pack.add(icon("214.png"), {50, 50}, roundButton("?", "说明"));

    pack.add(icon("13.png"), {160, 62}, tab());
    pack.add(icon("18.png"), {109, 62}, tab());
    pack.add(icon("48.jpg"), {60, 56}, tickBox());
    pack.add(icon("49.jpg"), {56, 52}, tickBox());
    // Not a variant of 48.jpg, which is a tick box: a number alone does not identify a picture,
    // the extension counts too.
    pack.add(icon("48.png"), {52, 52}, radio());
}

void surfaces(Pack& pack) {
    pack.add(icon("4.jpg"), {640, 59}, eaves);
    pack.add(icon("9.png"), {499, 108}, itemHeader);
    pack.add(icon("26.png"), {116, 43}, plate());
    pack.add(icon("41.png"), {560, 150}, row());
    pack.add(icon("112.png"), {48, 28}, plate());
    // The heading and the well go into boxes of their own. The well ends at 262, which leaves the
    // lowest 58 pixels of the panel free.
    pack.add(icon("113.png"), {500, 320},
             layers({at({50, 2, 400, 44}, heading("选择数量")), at({0, 50, 500, 212}, well())}));
    pack.add(icon("119.png"), {590, 52}, plate());
    pack.add(icon("231.png"), {530, 76}, well());
}

void marks(Pack& pack) {
    pack.add(icon("14.png"), {30, 36}, symbol("🔒"));
    pack.add(icon("23.png"), {140, 40}, blot());
    pack.add(icon("25.png"), {182, 90}, groundRing());
    pack.add(icon("46.png"), {54, 30}, badge("上阵"));
    pack.add(icon("47.png"), {54, 30}, badge("装备", kTeal));
    pack.add(icon("62.png"), {36, 36}, emblem("", kRed));
    pack.add(icon("70.png"), {32, 32}, badge("破", kBronze));
    pack.add(icon("71.png"), {32, 32}, badge("法", kAzure));
    pack.add(icon("72.png"), {32, 32}, badge("杀", kRed));
    pack.add(icon("117.png"), {26, 26}, stars());
    // The count is spelled out only because the colour comes after it in the argument list.
    pack.add(icon("118.png"), {26, 26}, stars(1, kAsh));
    pack.add(icon("127.png"), {280, 40}, digits(kOrange));
    pack.add(icon("212.png"), {56, 56}, plusSign());
    pack.add(icon("228.png"), {30, 30}, coin());
    pack.add(icon("232.png"), {26, 26}, coin());
    pack.add(icon("233.png"), {26, 26}, coin(kSilver));

    pack.add(icon("59.png"), {560, 170}, banner("兑换成功", kOrange));
    pack.add(icon("63.png"), {560, 170}, banner("首领来袭", kRed, "👹"));
    pack.add(icon("68.png"), {560, 170}, banner("首领现身", kViolet, "👹"));
}

}  // namespace

// No file name occurs twice in the three helpers, so none of them depends on another having run.
void commonTable(Pack& pack) {
    buttons(pack);
    surfaces(pack);
    marks(pack);
}

}  // namespace talvero::art
