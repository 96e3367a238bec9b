// The battle screen, its splash and result, and the pop-ups before and after a fight.

#include "art/painters.h"
#include "content/effects.h"

namespace talvero::art {
namespace {

// Paints the pictures of a fight and adds them to the pack: digit strips, status icons, the
// splashes for victory and defeat, the challenge board and two pop-ups. battleTable is the way in.
// It pairs a file name and a pixel size with a painter, and the helpers either are painters or
// build one. Many coordinates are plain pixels that fit the size given in the table, so a size and
// its painter have to change together.
constexpr Color kDefeat = rgb(0x6F84A8);
constexpr Lettering kLabel{.size = 26, .color = kTeal.darker(0.2), .align = Align::kLeft};

/// Each digit in the middle of the cell that the client cuts out for it.
Painter digitStrip(std::array<int, 11> edges, Color color) {
    // Captures by value, so the painter keeps its own edges and color after digitStrip has
    // returned.
    return [=](Canvas& c) {
        for (int digit = 0; digit < 10; ++digit) {
            // Eleven edges bound ten digits. With edges 35 and 64, digit 1 is centred at 49.5;
            // dividing by 2.0 keeps the half pixel.
            c.text(std::to_string(digit), {(edges[digit] + edges[digit + 1]) / 2.0, c.height() * 0.47},
                   {.size = c.height() * 1.02, .color = kWhite, .outline = kRed.darker(0.6), .foot = color});
        }
    };
}

void addSplash(Pack& pack, std::array<const char*, 3> names, std::string title, Color light, Color cloth) {
    pack.add(icon(names[0]), {520, 520}, halo(light));
    // The title is a picture of its own, so the banner gets an empty text.
    pack.add(icon(names[1]), {470, 154}, banner("", cloth));
    pack.add(icon(names[2]), {340, 140},
             caption(title, {.size = 108, .color = kWhite, .outline = cloth.darker(0.75), .foot = light}));
}

void challengeBoard(Canvas& c) {
    c.paint(c.box(), panel());
    c.stroke(polyline({{28, 84}, {612, 84}}), kBronze.alpha(0.5), 1.5);
    double y = 110;
    for (const char* label : {"挑战次数", "消耗活力", "获得银币", "获得阅历"}) {
        c.text(label, {30, y}, kLabel);
        y += 42;
    }
    c.text("可能掉落", {292, 110}, kLabel);
    // A step of 111 leaves 5 pixels between wells 106 wide; the last ends at 618 of 640.
    for (int i = 0; i < 3; ++i) c.paint({290 + 111 * i, 136, 106, 106}, well());
}

/// A pop-up's panel with its title on a ribbon across the top edge.
Painter announcement(std::string title) {
    return [=](Canvas& c) {
        // The panel starts 30 pixels down, so the ribbon, from 2 to 74, overlaps its upper edge.
        c.paint({0, 30, c.width(), c.height() - 30}, panel());
        c.paint(around({c.width() / 2, 38}, 340, 72), ribbon(title));
    };
}

void levelUpLabels(Canvas& c) {
    double y = 124;
    for (const char* label : {"阅历等级", "恢复活力", "上阵契兽"}) {
        c.paint({60, y - 25, 380, 50}, well());
        c.text(label, {96, y}, kLabel);
        y += 58;
    }
    // y carries on from the loop above, which leaves it at 298. The two boxes span 60 to 246 and
    // 254 to 440, flush with the rows over them.
    for (const auto& [x, metal, name] : {std::tuple(60, kGold, "金币"), {254, kSilver, "银币"}}) {
        c.paint({x, y - 25, 186, 50}, well());
        c.paint(around({x + 22, y}, 26, 26), coin(metal));
        c.text(name, {x + 38, y}, kLabel);
    }
}

}  // namespace

void battleTable(Pack& pack) {
    // The last edge equals the width of the picture, here and in the next strip.
    pack.add(icon("10.png"), {355, 46}, digitStrip({0, 35, 64, 102, 138, 173, 210, 245, 281, 318, 355}, rgb(0xFFD2BC)));
    pack.add(icon("42.png"), {475, 60}, digitStrip({0, 45, 81, 132, 181, 229, 280, 327, 377, 427, 475}, kGold));
    for (const auto& [number, emoji, tone] : {std::tuple(content::kBurnIcon, "🔥", kRed),
                                              {content::kPoisonIcon, "☠️", kJade},
                                              {content::kChillIcon, "❄️", kAzure},
                                              {content::kShockIcon, "⚡", kViolet}}) {
        pack.add(icon(std::to_string(number) + ".png"), {50, 50}, emblem(emoji, tone));
    }

    addSplash(pack, {"5.png", "6.png", "7.png"}, "胜 利", kGold, kRed);
    addSplash(pack, {"17.png", "8.png", "15.png"}, "失 败", kDefeat, kDefeat.darker(0.4));

    pack.add(icon("28.png"), {49, 47}, stars());
    pack.add(icon("43.png"), {280, 120}, row());
    pack.add(icon("13.jpg"), {26, 26},
             layers({[](Canvas& c) { c.fill(c.box(), kCream); }, arrow(Direction::kUp, kJade)}));
    pack.add(icon("75.png"), {26, 26}, symbol("🌟"));

    pack.add(icon("40.png"), {640, 340}, challengeBoard);
    pack.add(icon("60.png"), {500, 470}, layers({announcement("恭喜升级"), levelUpLabels}));
    pack.add(icon("58.png"), {480, 340},
             layers({announcement("副本通关"),
                     at({40, 165, 400, 70}, caption("前路已经打开\n是否离开这个副本？", {.size = 26}))}));
}

}  // namespace talvero::art
