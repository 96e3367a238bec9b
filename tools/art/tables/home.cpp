// The top bar, the home screen, the story dialogue and the task list.

#include "art/painters.h"

namespace talvero::art {
namespace {

// Draws one purse of the top band, a dark plate with a coin disc over its left end. The disc gets
// a canvas of its own, so its circles and character are placed from disc.centre(), wherever the
// box lies.
void purse(Canvas& c, Box box, Color metal, const char* name) {
    c.paint(box, plate(kInk));
    // The circle's radius of 15 plus half the 1.5 stroke makes 15.75, which just fits in half of
    // the 32 square.
    c.paint({box.x - 1, box.y - 1, 32, 32}, [&](Canvas& disc) {
        disc.fill(circle(disc.centre(), 15), sheen(disc.box(), metal));
        disc.stroke(circle(disc.centre(), 15), metal.darker(0.55), 1.5);
        disc.text(name, disc.centre(), {.size = 20, .color = metal.darker(0.8)});
    });
}

void topBand(Canvas& c) {
    const Box sheet(60, 39, 577, 84), experience(104, 99, 225, 15);
    wood(c, c.box());
    c.paint({22, 2, 594, 34}, plate(kInk));
    c.fill(rounded(sheet, 8), vertical(sheet, {kTan, kPaper, kPaper}));
    c.grain();
    c.paint({96, 42, 270, 36}, plate());
    purse(c, {372, 42, 122, 30}, kGold, "金");
    purse(c, {500, 42, 134, 30}, kSilver, "银");
    c.text("阅历", {104, 88}, {.size = 15, .align = Align::kLeft});
    c.text("活力", {360, 106}, {.size = 21});
    // Clears the place of the experience bar, so it has to follow the wood, the sheet and the
    // grain, which would otherwise fill it again. The gilding comes next, on an outline 1.5
    // outside the cleared box.
    c.erase(experience);
    gild(c, rounded(experience.inset(-1.5), 3), experience, 2);
    gild(c, polyline({{0, 127}, {640, 127}}), {0, 125, 640, 4});
    // The level medallion spans x from 5 to 95 and overlaps the sheet, which starts at 60, so it
    // is painted after it.
    c.paint(around({50, 83}, 90, 90), emblem("", kCream));
    c.fill(circle({50, 82}, 37), radial({50, 74}, 46, {kWhite, kCream, kTan}));
    c.text("等级", {50, 109}, {.size = 13});
}

void bottomStrip(Canvas& c) {
    const Box shade(0, 14, 640, 24);
    // The shade deepens down to y = 38, where the wood begins; the gilt line is drawn last and
    // covers that seam.
    c.fill(shade, vertical(shade, {kInk.alpha(0), kInk.alpha(0.35)}));
    wood(c, {0, 38, 640, 72});
    gild(c, polyline({{0, 38}, {640, 38}}), {0, 36, 640, 4});
}

/// One floor of a house: red pillars, lit windows and a roof above them. Returns the height at which the next begins.
double storey(Canvas& c, double floor, double width, double height, Color tiles) {
    // The y axis points down, so the wall reaches up from the floor by its height, and it is
    // centred on the canvas whatever its width.
    const Box wall(c.width() / 2 - width / 2, floor - height, width, height);
    c.fill(wall, vertical(wall, {kTan.darker(0.3), kCream, kCream}));
    for (const double u : {0.17, 0.5, 0.83}) {
        const Box window = around(wall.at(u, 0.58), width * 0.17, height * 0.5);
        c.fill(rounded(window, 3), vertical(window, {kGold.lighter(0.5), kOrange}));
        c.stroke(rounded(window, 3).add(polyline({window.at(0.5, 0), window.at(0.5, 1)})), kWood, 1.2);
    }
    for (const double u : {0.0, 0.33, 0.67, 1.0}) c.fill(around(wall.at(u, 0.5), 5, height), kRed.darker(0.1));
    const double rise = width * 0.3;
    // The roof overhangs the wall by 0.24 of its width at either end, and its lower edge lies 5
    // below the wall's top, which hides the join.
    roof(c, {wall.x - width * 0.24, wall.y - rise + 5, width * 1.48, rise}, tiles);
    // The next floor lies inside this roof, so an upper storey has to be drawn later to stand in
    // front of it. For a width of 94 the rise is 28.2, which puts the roof's top 23.2 above the
    // wall and the next floor 14.1 above it.
    return wall.y - rise * 0.5;
}

/// A stone terrace with the name plate before it; `house` builds on the floor that it is given.
Painter building(std::string name, std::function<void(Canvas&, double floor)> house) {
    // Captures by value, because the painter runs after building() has returned and its arguments
    // are gone.
    return [=](Canvas& c) {
        const double floor = c.height() - 40, middle = c.width() / 2;
        c.glow(around({middle, floor + 16}, c.width(), 44), kInk.alpha(0.45));
        // The lower, wider step comes first, so that the upper one overlaps it by 2.
        for (const Box step : {around({middle, floor + 13}, 128, 12), around({middle, floor + 4}, 112, 10)}) {
            c.fill(rounded(step, 3), sheen(step, kAsh));
            c.stroke(rounded(step, 3), kInk.alpha(0.6), 1);
        }
        house(c, floor);
        c.paint(around({middle, c.height() - 17}, 136, 34), ribbon(name));
    };
}

/// A hall with its sign hung before the door.
Painter hall(std::string name, std::string sign, Color tiles) {
    return building(name, [=](Canvas& c, double floor) {
        // The inner call runs first and draws the ground storey; the height it returns is the
        // floor of the upper one. On a canvas 170 high the floor is 130, the ground storey returns
        // 63.9, and the upper roof peaks at 25.5.
        storey(c, storey(c, floor, 94, 52, tiles), 58, 26, tiles);
        for (const double side : {-1, 1}) c.emoji("🏮", {c.width() / 2 + side * 59, floor - 38}, 22);
        c.paint(around({c.width() / 2, floor - 25}, 56, 56), emblem(sign, tiles));
    });
}

// Stacks four storeys, 86, 74, 62 and 50 wide, feeding each returned height into the next call. On
// the 230 high canvas the floor climbs from 190 to 35.2, which leaves room for the gold finial up
// to 9.2; a taller or further storey would need a higher canvas.
void pagoda(Canvas& c, double floor) {
    double width = 86;
    for (int i = 0; i < 4; ++i, width -= 12) floor = storey(c, floor, width, 30 - i, kTeal);
    c.fill(leaf({c.width() / 2, floor + 4}, {c.width() / 2, floor - 26}, 7), kGold);
}

void summoningAltar(Canvas& c, double floor) {
    const Point orb(c.width() / 2, floor - 62);
    for (const double side : {-1, 1}) {
        const Box pillar = around({orb.x + side * 46, floor - 64}, 11, 128);
        c.fill(pillar, horizontal(pillar, {kRed.lighter(0.25), kRed, kRed.darker(0.4)}));
    }
    c.fill(around({orb.x, floor - 118}, 116, 9), kRed.darker(0.2));
    roof(c, {4, floor - 164, c.width() - 8, 42}, kViolet);
    // Starts 14 below the top of the broad roof and is drawn after it, so the turret seems to rise
    // out of the tiles.
    storey(c, floor - 150, 62, 30, kViolet);
    c.paint(around(orb, 150, 150), halo(kViolet.lighter(0.4)));
    c.emoji("🔮", orb + Point(0, 18), 80);
    for (const Point place : {Point(-28, -34), Point(26, -24), Point(4, -46)}) sparkle(c, orb + place, 9);
}

void minusMark(Canvas& c) {
    c.stroke(polyline({c.box().at(0.32, 0.48), c.box().at(0.68, 0.48)}), kCream, 4);
}

// Adds an upright to the minus. It runs from 0.3 to 0.66 of the height, so its middle is 0.48, the
// level of the minus bar; on a 40 square both strokes are 14.4 long.
void plusMark(Canvas& c) {
    minusMark(c);
    c.stroke(polyline({c.box().at(0.5, 0.3), c.box().at(0.5, 0.66)}), kCream, 4);
}

void taskDetails(Canvas& c) {
    c.paint(c.box(), well(kCream));
    c.text("目标：", {24, 88}, {.color = kTeal, .align = Align::kLeft});
    c.text("奖励：", {24, 117}, {.color = kTeal, .align = Align::kLeft});
    for (const double x : {5, 270}) c.paint({x, 135, 265, 76}, well());
}

}  // namespace

void homeTable(Pack& pack) {
    pack.add(icon("21.png"), {640, 130}, topBand);
    pack.add(icon("29.png"), {640, 110}, bottomStrip);
    pack.add(icon("56.png"), {86, 96}, roundButton("🏡", "家园", kRed));
    pack.add(icon("51.png"), {86, 96}, roundButton("🗺️", "征战", kRed));
    pack.add(icon("73.png"), {86, 96}, roundButton("🐲", "队伍"));
    pack.add(icon("53.png"), {86, 96}, roundButton("📜", "任务"));
    pack.add(icon("54.png"), {86, 96}, roundButton("🎒", "背包"));
    pack.add(icon("52.png"), {86, 96}, roundButton("🤝", "好友"));
    pack.add(icon("78.png"), {86, 96}, roundButton("🏯", "公会"));
    pack.add(icon("74.png"), {70, 76}, roundButton("💬", "聊天"));
    pack.add(icon("55.png"), {70, 76}, roundButton("⚙️", "设置"));

    // The point passed with the size is the middle of the bottom edge, such as (75, 230) for
    // building 0, so buildings of different heights share a ground point.
    const auto addBuilding = [&](int number, Size size, Painter painter) {
        pack.sheet("ui/game/mbtn/b" + std::to_string(number) + ".bpng", size, Point(size.w / 2, size.h), painter);
    };
    addBuilding(0, {150, 230}, building("通天塔", pagoda));
    addBuilding(1, {160, 260}, building("唤灵", summoningAltar));
    addBuilding(2, {150, 170}, hall("活动", "🎁", kRed));
    addBuilding(3, {150, 170}, hall("商城", "💰", kOrange));
    addBuilding(4, {150, 170}, hall("天梯", "🏆", kAzure));
    addBuilding(5, {150, 170}, hall("邮件", "✉️", kJade));
    // Does not go through addBuilding, so its point has to be kept in step with its size by hand.
    pack.sheet("ui/game/mbtn/standin.bpng", {150, 170}, {75, 170}, hall("", "？", kBronze));

    // An opaque ground for the arrow, since a JPEG holds no transparency.
    const Painter board = [](Canvas& c) { c.fill(c.box(), kCream.mixed(kPaper, 0.4)); };
    pack.add(icon("6.jpg"), {48, 40}, pressable(layers({board, arrow(Direction::kRight)})));

    pack.add(icon("218.png"), {560, 60}, row(kCream.mixed(kGold, 0.25)));
    pack.add(icon("219.png"), {40, 40}, layers({emblem(""), minusMark}));
    pack.add(icon("220.png"), {40, 40}, layers({emblem(""), plusMark}));
    pack.add(icon("221.png"), {84, 28}, caption("进行中", {.color = kTeal}));
    pack.add(icon("222.jpg"), {546, 222}, taskDetails);
    pack.add(icon("223.png"), {118, 48}, button(kOrange, "领奖"));
}

}  // namespace talvero::art
