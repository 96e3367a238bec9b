// The line-up, the attribute sheet, devouring and cultivation.

#include "art/painters.h"

namespace talvero::art {
namespace {

/// A ground for yellow names.
const Color kNight = kTeal.darker(0.62);

void formationGround(Canvas& c) {
    // The clip keeps the scenery inside the rounded corners. Its radius of 10 matches the border,
    // which is drawn outside the clip so that its stroke stays whole.
    c.clipped(rounded(c.box(), 10), [](Canvas& inner) {
        inner.paint(inner.box(), landscape(scenery(kTeal), 12, 0.22));
        // Ends at 400, the height given in creaturesTable; a new height would have to move this
        // strip.
        const Box foot(0, 356, inner.width(), 44);
        inner.fill(foot, kNight.alpha(0.9));
        gild(inner, polyline({foot.at(0, 0), foot.at(1, 0)}), foot, 2);
    });
    // An inset of 1 under a stroke 2 wide puts the outer edge of the line right on the edge of the
    // picture.
    c.stroke(rounded(c.box().inset(1), 10), kBronze, 2);
}

void emptySlot(Canvas& c) {
    c.glow(c.box(), kCream);
    c.fill(circle(c.centre(), 35), kCream.alpha(0.7));
    gild(c, circle(c.centre(), 35), c.box(), 2.5);
}

void detailsBacking(Canvas& c) {
    c.paint(c.box(), plate());
    c.paint({117, 116, 326, 32}, plate(kNight));
    c.paint({86, 250, 400, 30}, heading("共鸣"));
}

void sheetBackdrop(Canvas& c) {
    const Box scene(0, 0, c.width(), 300);
    c.clipped(rounded(scene, 10), at(scene, landscape(scenery(kAzure), 7, 0.62)));
    c.stroke(rounded(scene.inset(1), 10), kBronze, 2);
    // Lies over the foot of the scene, which ends at 300, so it has to follow the landscape.
    c.paint({116, 258, 340, 36}, plate(kNight));
    c.paint({0, 304, c.width(), 196}, plate());
}

void runeCircle(Canvas& c, Point centre, double radius, Color color) {
    c.glow(around(centre, 2.6 * radius, 2.6 * radius), color.alpha(0.45));
    c.stroke(circle(centre, radius), color, 2.5);
    c.stroke(circle(centre, radius - 8), color.alpha(0.6), 1.2);
    // The half step sets the sparks between the eighths of a turn, and radius - 4 puts them midway
    // between the two circles: for 84, at 80 between 84 and 76.
    for (int i = 0; i < 8; ++i) sparkle(c, centre + polar(kTurn * (i + 0.5) / 8, radius - 4), 7, color.lighter(0.5));
}

void creatureAltar(Canvas& c) {
    const Box altar(0, 44, c.width(), 268);
    c.paint(altar, plate(kNight));
    // The watermark runs to 312, past the clip's lower edge at 309, so the clip trims it to the
    // plate.
    c.clipped(rounded(altar.inset(3), 8), at({0, 170, c.width(), 142}, watermark(kJade, 6)));
    runeCircle(c, {113, 182}, 84, kGold.alpha(0.7));
    runeCircle(c, {463, 182}, 84, kViolet.alpha(0.8));
    // Each plate starts at 241 while its circle reaches down to 266, so the plates have to come
    // after the circles.
    for (const double x : {113, 463}) c.paint(around({x, 274}, 170, 66), plate(kNight));
    c.text("吞噬者", {113, 74}, gilt(28));
    c.text("被吞噬者", {463, 74}, gilt(28));
    // Centred at 288, halfway between the circles at 113 and 463, and pointing from the devoured
    // creature to the devourer.
    c.paint(around({288, 182}, 90, 70), arrow(Direction::kLeft));
    c.paint({0, 320, c.width(), 248}, plate());
}

void itemAltar(Canvas& c) {
    const Point devourer(286, 157);
    c.paint(c.box(), plate(kNight));
    c.clipped(rounded(c.box().inset(3), 8), at({0, 400, c.width(), 168}, watermark(kJade, 2)));
    // 67 and 505 lie equally far from the devourer's x of 286, so the two lines mirror each other.
    for (const double x : {67, 505}) {
        c.stroke(polyline({{x, 435}, {x, devourer.y}, devourer}), kGold.alpha(0.5), 4);
    }
    // Hides the inner ends of the lines, which run right to the centre. It has to come before the
    // rune circle, whose inner ring it would cover.
    c.fill(circle(devourer, 84), kNight);
    runeCircle(c, devourer, 84, kGold.alpha(0.8));
    c.paint({132, 284, 308, 268}, plate());
}

void pillChooser(Canvas& c) {
    c.paint(c.box(), panel());
    for (int line = 0; line < 3; ++line) c.paint({22, 24 + 122 * line, 580, 118}, row());
    // Sits in the third row: both have their middle at y = 327.
    c.paint({42, 288, 78, 78}, emblem("无", kAsh.darker(0.3)));
}

/// Carries every caption of the screen, which writes only the values.
void cultivationChart(Canvas& c) {
    const Lettering left{.align = Align::kLeft};
    const Box scene(12, 10, 256, 266);
    // A full ground first, since this picture is saved as a JPEG and cannot keep transparent
    // pixels.
    c.fill(c.box(), kTan);
    c.paint(c.box(), well(kPaper));
    c.clipped(rounded(scene, 10), at(scene, landscape(scenery(kJade), 3, 0.6)));
    c.stroke(rounded(scene, 10), kBronze, 2);

    c.paint({278, 10, 300, 266}, plate());
    c.paint({311, 22, 234, 70}, plate(kNight));
    // y lives only as long as the loop and gives the rows 122, 163, 204 and 245.
    for (double y = 122; const char* name : {"等级", "星级", "战力", "潜力"}) {
        c.text(name, {326, y}, left);
        y += 41;
    }

    c.paint({12, 284, 566, 172}, plate());
    c.fill(rounded({16, 288, 558, 40}, 6), kTan.alpha(0.55));
    c.text("属性", {66, 308});
    c.text("基础 +培养", {200, 308});
    c.text("本次变化", {360, 308});
    c.text("培养上限", {500, 308});
    for (double y = 351; const char* name : {"体力", "武力", "智力"}) {
        // Uses the same x as the heading of its column, so the two have to move together.
        c.text(name, {66, y});
        y += 40;
    }

    c.paint({12, 464, 566, 114}, plate());
    c.text("每次消耗培养丹", {30, 490}, left);
    // The box spans 473 to 507, so its middle is level with the caption at 490.
    c.paint({206, 473, 38, 34}, well());
    c.text("每次花费", {30, 543}, left);
}

}  // namespace

void creaturesTable(Pack& pack) {
    pack.add(icon("215.jpg"), {573, 400}, formationGround);
    pack.add(icon("216.png"), {86, 86}, emptySlot);
    pack.add(icon("217.png"), {573, 412}, detailsBacking);

    pack.add(icon("101.jpg"), {573, 500}, sheetBackdrop);
    pack.add(icon("102.png"), {36, 36}, emblem("普", kBronze));
    pack.add(icon("103.png"), {36, 36}, emblem("必", kRed));
    pack.add(icon("104.png"), {36, 36}, emblem("天", kAzure));

    // The altar's lower plate ends at 320 + 248 = 568, so this height and the painter depend on
    // each other.
    pack.add(icon("106.png"), {573, 568}, creatureAltar);
    pack.add(icon("107.png"), {624, 476}, pillChooser);
    pack.add(icon("108.png"), {573, 568}, itemAltar);
    pack.add(icon("224.jpg"), {590, 588}, cultivationChart);
}

}  // namespace talvero::art
