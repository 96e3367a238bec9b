// What the framework needs before any screen shows: colour blocks, frames to stretch, the launch pictures.

#include "art/painters.h"

namespace talvero::art {
namespace {

// Paints the pictures that go under embedded/ and two full screens, all added by embeddedTable.
// The painters share no state, but several hold pixel positions that fit the size in the table,
// such as digit edges or the strip of the title panel. The local add puts the folder and the
// ending around a name; the two screens at the end go straight to the pack with their own paths.
void colorBlocks(Canvas& c) {
    // An empty bar, energy, dimming, a full bar, nothing, excess, the login backdrop, black.
    const Color blocks[] = {rgb(0x7C8668), rgb(0xFAD24B), rgb(0x140C08).alpha(0.66),
                            rgb(0x6FCB4A), kClear,        rgb(0xF0705A),
                            rgb(0x3A2214), rgb(0x000000)};
    int x = 0;
    // Each colour fills one pixel, so its place in the list is its column: energy is x = 1 and
    // black x = 7. A colour put in the middle would shift the ones after it, and the width of 8 in
    // the table has to match the list.
    for (const Color color : blocks) c.fill(Box(x++, 0, 1, 1), color);
}

void qualityFrames(Canvas& c) {
    for (int quality = 1; quality <= 7; ++quality) {
        // Quality 3 starts at x = 200. The inset of 2.5 is half the widest stroke, so a frame ends
        // at the border of its cell and does not run into its neighbour.
        const Box box = Box(100 * (quality - 1), 0, 100, 100).inset(2.5);
        const Color color = qualityColor(quality);
        c.stroke(rounded(box, 4), color.darker(0.55), 5);
        c.stroke(rounded(box, 4), sheen(box, color), 3.5);
        c.stroke(rounded(box.inset(3), 2), kWhite.alpha(0.55), 1);
        // True for 3, 5 and 7; the first test keeps out 1, which is odd as well.
        const bool higherTier = quality > 1 && quality % 2 == 1;
        if (higherTier) cornerKeys(c, box.inset(1), 9, kGold.lighter(0.5));
    }
}

void itemFrame(Canvas& c) {
    c.fill(rounded(c.box(), 8), vertical(c.box(), {kWood.lighter(0.2), kWood}));
    // The inset leaves a wooden rim of 3 pixels around the well.
    c.paint(c.box().inset(3), well(kTan));
    cornerKeys(c, c.box().inset(11), 10, kBronze.alpha(0.7));
}

/// Cracks, and a corner broken off.
void fragmentOverlay(Canvas& c) {
    // The polygons below repeat these points and close them through the corners (0, 0) and (100,
    // 100), so a crack and its polygon have to move together.
    for (const Shape& crack : {polyline({{0, 30}, {14, 24}, {19, 12}, {32, 0}}),
                               polyline({{100, 52}, {84, 62}, {79, 77}, {62, 84}, {54, 100}})}) {
        c.stroke(crack, kInk.alpha(0.8), 3.5);
        c.stroke(crack, kCream, 1.2);
    }
    c.fill(polygon({{0, 0}, {0, 30}, {14, 24}, {19, 12}, {32, 0}}), kInk.alpha(0.55));
    c.fill(polygon({{100, 52}, {84, 62}, {79, 77}, {62, 84}, {54, 100}, {100, 100}}), kInk.alpha(0.55));
    c.emoji("🧩", {82, 82}, 26);
}

void innerFrame(Canvas& c) {
    const Box body = c.box().inset(2);
    c.fill(rounded(body, 12), kPaper);
    c.clipped(rounded(body, 12), [&](Canvas&) {
        // Strokes of 7, 10, 13 and 16 overlap, so the shade is deepest at the edge and thins
        // inwards; the clip cuts off their outer halves.
        for (int i = 1; i <= 4; ++i) c.stroke(rounded(body, 12), kBronze.alpha(0.06), 4 + i * 3);
    });
    c.stroke(rounded(body, 12), kWood, 3);
    c.stroke(rounded(body.inset(2.5), 10), kGold, 2);
}

void scrollBar(Canvas& c) {
    // Two pieces share the picture: a solid one from x = 1 to 9 and a faint one from 13 to 17.
    c.fill(rounded({1, 0, 8, 24}, 4), horizontal({1, 0, 8, 24}, {kGold, kBronze, kWood}));
    c.fill(rounded({13, 0, 4, 24}, 2), kWood.alpha(0.25));
}

void barFrame(Canvas& c) {
    // Takes its measures from the canvas because the table uses it at two heights, 21 and 14.
    c.stroke(rounded(c.box().inset(2), 4), kWood.darker(0.3), 3.6);
    c.stroke(rounded(c.box().inset(2), 4), vertical(c.box(), {kGold.lighter(0.6), kBronze}), 1.6);
}

void greenDigits(Canvas& c) {
    constexpr std::array kEdges{0, 15, 27, 42, 57, 74, 89, 105, 120, 135, 149};
    for (int digit = 0; digit < 10; ++digit) {
        // Digit 4 lies between 57 and 74, so its centre is 65.5; 11.5 is half the height of 23.
        const Point middle((kEdges[digit] + kEdges[digit + 1]) / 2.0, 11.5);
        c.text(std::to_string(digit), middle, {.size = 24, .color = rgb(0x2E9A3C), .foot = rgb(0x0C5E24)});
    }
}

void titlePanel(Canvas& c) {
    // The strip ends at 82 and the body starts at 84, so the two do not touch.
    const Box body(10, 84, 620, 679), strip(6, 12, 628, 70);
    wood(c, c.box());
    c.fill(body, vertical(body, {kTan.darker(0.12), kTan, kTan.lighter(0.2), kTan.lighter(0.3)}));
    c.clipped(body, [&](Canvas&) {
        // Reaches to 770, past the body's lower edge at 763, and relies on the clip to be trimmed.
        c.paint({0, 570, 640, 200}, watermark(kWood, 4));
        for (int i = 0; i < 5; ++i) cloud(c, {70 + 128 * i, 112 + 12 * (i % 2)}, 70, kCream.alpha(0.22));
        // Widths of 4 to 20, halved by the clip, add up to a soft inner shadow up to 10 pixels
        // deep.
        for (int i = 1; i <= 5; ++i) c.stroke(body, kInk.alpha(0.05), 4 * i);
    });
    c.fill(notched(strip, 10), vertical(strip, {kCream, kCream, kPaper}));
    c.clipped(notched(strip, 10), at(strip.inset(0, 8).moved(0, 8), watermark(kBronze, 9)));
    // Comes before the gilding, so the gilt edge and the bronze border are drawn over the grain.
    c.grain();
    gild(c, notched(strip, 10), strip, 2.5);
    c.stroke(body, kBronze, 1.5);
}

void criticalBurst(Canvas& c) {
    // Stretches the star sideways by 1.6, close to 180 / 112, the proportions of the picture.
    c.turned(c.centre(), 0, {1.6, 1}, [&](Canvas&) {
        const double radius = c.radius() - 3;
        c.fill(starShape(c.centre(), radius, radius * 0.62, 13), kRed.darker(0.25));
        // Smaller than the dark star beneath, which stays visible as a rim.
        c.fill(starShape(c.centre(), radius * 0.86, radius * 0.52, 13),
               radial(c.centre(), radius, {kGold, kOrange, kRed}));
    });
}

void launch(Canvas& c) {
    c.paint(c.box(), landscape(scenery(0), 31, 0.72));
    // Brightens the landscape behind the title, so it has to be painted before the letters.
    c.glow(around({320, 260}, 640, 330), kWhite.alpha(0.75));
    c.text("岚珀纪", {320, 240}, {.size = 150, .color = kTeal.darker(0.2), .outline = kWhite, .foot = kInk});
    c.paint(around({320, 365}, 420, 36), heading("山海有灵 与君结契"));
}

void partners(Canvas& c) {
    c.fill(c.box(), kCream);
    c.paint({0, 620, 640, 340}, watermark(kTeal, 3));
    c.grain();
    c.paint(around({320, 360}, 170, 170), emblem("岚", kRed));
    c.paint(around({320, 500}, 480, 44), heading("岚珀纪制作组"));
    c.text("适度游戏益脑  沉迷游戏伤身\n合理安排时间  享受健康生活", {320, 860});
}

}  // namespace

void embeddedTable(Pack& pack) {
    const auto add = [&](const std::string& name, Size size, Painter painter) {
        pack.add("embedded/" + name + ".png", size, std::move(painter));
    };
    add("ColorBlock", {8, 1}, colorBlocks);
    add("QualityBlock", {700, 100}, qualityFrames);
    add("ItemFrame", {106, 106}, itemFrame);
    // As large as one cell of QualityBlock, while ItemFrame is 3 pixels larger on each side.
    add("ItemFrameMask", {100, 100}, fragmentOverlay);
    add("TopFrame", {250, 170}, panel(kCream.mixed(kPaper, 0.35)));
    add("TopFrame1", {130, 190}, innerFrame);
    add("Scroll", {20, 24}, scrollBar);
    add("ProgressBarFarme0", {18, 21}, barFrame);
    add("ProgressBarFarme1", {18, 14}, barFrame);
    add("SystemPromptBG", {90, 43}, plate(kInk.alpha(0.88)));
    add("GreenNumber", {149, 23}, greenDigits);
    add("PanelBG", {640, 771}, titlePanel);
    add("AttackBG", {180, 112}, criticalBurst);
    add("Miss", {104, 54},
        caption("闪避", {.size = 44, .color = kWhite, .outline = kTeal.darker(0.6), .foot = kAzure}));
    add("Swords", {48, 44}, arrow(Direction::kLeft));
    add("StarttoFight", {560, 180}, banner("开战", kRed, "⚔️"));

    pack.add("Default@2x.png", {640, 960}, launch);
    pack.add("cooperate.png", {640, 960}, partners);
}

}  // namespace talvero::art
