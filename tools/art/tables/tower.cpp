// The tower: its hub, floors, boss events and ranking.

#include "content/tower.h"

#include <fmt/format.h>

#include "art/painters.h"
#include "content/bestiary.h"

namespace talvero::art {
namespace {

constexpr Color kNight = rgb(0x3A2A55);

// Storeys go up from the bottom edge, each narrower than the one below by 4.5% of the canvas
// width. On a canvas of 300 by 350, rise is about 44, the lowest wall is 150 wide and the seventh
// 69.
void pagoda(Canvas& c) {
    constexpr int kStoreys = 7;
    const double middle = c.width() / 2, rise = (c.height() - 40) / kStoreys;
    c.glow(c.box(), kCream.alpha(0.8));
    // The spire reaches down to y 70 and is painted first, so that the top roof and wall cover its
    // lower end.
    c.fill(leaf({middle, 0}, {middle, 70}, 6), kGold);
    for (int storey = 0; storey < kStoreys; ++storey) {
        const double width = c.width() * (0.5 - 0.045 * storey), foot = c.height() - rise * storey;
        const Box wall(middle - width / 2, foot - rise * 0.75, width, rise * 0.75);
        c.fill(wall, horizontal(wall, {kRed.darker(0.4), kRed, kRed.darker(0.5)}));
        for (const double u : {0.22, 0.5, 0.78})
            c.fill(rounded(around(wall.at(u, 0.58), width / 9, 15), 4), kGold.lighter(0.4));
        // The roof laps over the upper edge of its own wall and reaches 0.22 of a rise into the
        // storey above. That storey's wall is painted in the next round and hides the ridge, so
        // the loop has to run upwards.
        roof(c, {middle - width * 0.78, foot - rise * 1.22, width * 1.56, rise * 0.64}, kTeal);
    }
    for (const Point spot : {Point(0.1, 0.42), {0.9, 0.25}, {0.86, 0.72}, {0.25, 0.96}, {0.68, 0.98}}) {
        cloud(c, c.box().at(spot.x, spot.y), 96, kWhite.alpha(0.9));
    }
}

/// The first tab. Its captions stand beside the values that the hub writes.
void hubScene(Canvas& c) {
    // Only the scenery is clipped to the rounded body. The plates and captions that follow the
    // clipped block are painted over it.
    const Box body = c.box().inset(8);
    c.clipped(rounded(body, 10), [&](Canvas&) {
        c.paint({0, 0, c.width(), 470}, mountains(scenery(kAzure), 7));
        // Fades the mountains into the paper before their picture ends at 470. The solid paper
        // then starts at 469, one pixel early, so that no seam shows.
        c.fill(Box(0, 400, c.width(), 70), vertical({0, 400, 1, 70}, {kPaper.alpha(0), kPaper}));
        c.fill(Box(0, 469, c.width(), 140), kPaper);
        c.paint({146, 72, 300, 350}, pagoda);
        c.paint({404, 379, 180, 42}, plate());  // ends inside the frame, with the count on it
        c.grain();
    });
    c.paint({192, 19, 384, 42}, plate());
    c.paint({204, 19, 100, 42}, caption("最好成绩", {.size = 22}));
    c.paint({422, 25, 30, 30}, stars());
    c.paint({414, 379, 100, 42}, caption("挑战次数", {.size = 22}));
    c.paint({18, 432, 556, 78}, well(kCream));
    c.emoji("⚔️", {50, 471}, 40);
}

Painter chest(bool open) {
    return [=](Canvas& c) {
        // The closed lid spans y 44 to 94 and overlaps the body, which starts at 90. Opening lifts
        // it by 28, to 16 to 66, which leaves a gap from 66 to 90.
        const Box body(45, 90, 150, 74), lid(41, open ? 16 : 44, 158, 50);
        if (!open) c.paint(around({120, 94}, 188, 188), halo());
        // The dark inside has to come before body and lid: it spans 60 to 94, and they cover its
        // upper and lower edges, so that just the gap stays dark.
        if (open) c.fill(Box(50, 60, 140, 34), kInk);
        for (const Box part : {body, lid}) {
            c.clipped(rounded(part, 12), [&](Canvas&) {
                c.fill(part, sheen(part, open ? kWood.lighter(0.15) : kRed));
                for (const double u : {0.18, 0.82}) c.fill(around(part.at(u, 0.5), 14, part.h), sheen(part, kGold));
            });
            gild(c, rounded(part, 12), part, 4);
        }
        // The clasp is centred on the lid's lower edge, so it rises with the lid: y 94 when
        // closed, 66 when open.
        c.paint(around(lid.at(0.5, 1), 34, 34), coin());
    };
}

Painter bossBackdrop() {
    return layers({mountains(scenery(kNight), 3), [](Canvas& c) {
                       c.fill(c.box(), horizontal(c.box(), {kNight.alpha(0.35), kNight.alpha(0.6), kInk.alpha(0.9)}));
                       c.text("剩余时间", {430, 206}, {.size = 22, .color = kGold});
                   }});
}

// The two emoji repeat those of kPurpleStone and kBlueStone in the bestiary. They are written out
// here, so a change there has to be made here too.
Painter stoneHeader() {
    return layers({plate(), at({20, 0, 110, 54}, caption("我的星石")), at({152, 8, 38, 38}, symbol("🔮")),
                   at({302, 8, 38, 38}, symbol("💎"))});
}

}  // namespace

void towerTable(Pack& pack) {
    pack.add(icon("159.png"), {592, 600}, hubScene);
    pack.add(icon("77.png"), {532, 450}, layers({panel(), at({66, 18, 400, 44}, heading("自动战斗"))}));

    pack.add(icon("128.jpg"), {570, 54}, stoneHeader());
    pack.add(icon("129.png"), {570, 128}, row());
    for (const int code : {content::kPurpleStone, content::kBlueStone}) {
        // findItem returns null for an unknown code, so whatever is added to this loop needs a row
        // in the item tables. The present two give icon/504.png and icon/505.png.
        const content::Item& stone = *content::findItem(code);
        pack.add(fmt::format("icon/{}.png", stone.image), {36, 36}, symbol(std::string(stone.emoji)));
    }
    pack.add("icon/standin.png", {36, 36}, emblem("？", kBronze));

    pack.add(icon("65.png"), {190, 148},
             layers({plate(kInk.alpha(0.85)), at({8, 8, 174, 34}, heading("增益", kGold))}));
    for (const int image : {content::kChestImage, content::kOpenChestImage}) {
        // The size must stay 240 by 190, because chest() paints at fixed coordinates: its body is
        // centred on x 120 and ends at y 164.
        pack.sheet(fmt::format("role/c{}.bpng", image), {240, 190}, {120, 168},
                   chest(image == content::kOpenChestImage), Point(45, 20));
    }

    pack.add(icon("124.jpg"), {570, 54}, plate());
    // Not the same picture as 128.jpg above: the extension is part of the name.
    pack.add(icon("128.png"), {570, 128},
             layers({row(), at({310, 88, 76, 26}, badge("发现者", kBronze)), at({420, 8, 24, 24}, symbol("⏳"))}));
    pack.add(icon("125.jpg"), {580, 226}, bossBackdrop());
    pack.add(icon("138.png"), {330, 70}, blot(kViolet.alpha(0.6)));
    pack.add(icon("152.png"), {240, 30}, heading("率领", kGold));
    pack.add(icon("131.jpg"), {578, 78},
             layers({plate(), at({10, 8, 160, 32}, caption("BOSS讨伐券", {.size = 22})),
                     at({10, 38, 160, 28}, caption("消耗 / 持有", {.size = 20}))}));
    pack.add(icon("127.jpg"), {582, 94},
             layers({row(kGold.lighter(0.5)), at({10, 60, 100, 26}, caption("我的排名", {.size = 18}))}));
    pack.add(icon("136.png"), {570, 93}, row());

    pack.add(icon("135.png"), {570, 90}, row());
}

}  // namespace talvero::art
