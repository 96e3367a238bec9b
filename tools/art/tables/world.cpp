// The world maps with their stage buttons, and the doors of a stage room.

#include <algorithm>
#include <span>

#include <fmt/format.h>

#include "art/painters.h"
#include "content/atlas.h"

namespace talvero::art {
namespace {

// The horizon is shared by the land, the river's course and width, and the rows of trees. Stages
// have to lie below it, as the road is painted on the land.
constexpr int kPageWidth = 640, kHorizon = 270;

using Spots = std::span<const content::Spot>;

/// Points along a road that winds through the stages.
std::vector<Point> roadThrough(Spots spots) {
    // Neighbouring stages are joined by 40 points with t from 0 to 0.975; the end of one leg is
    // the first point of the next. Six stages give 200 points, and fewer than two give an empty
    // road.
    constexpr int kSteps = 40;
    std::vector<Point> road;
    for (std::size_t i = 1; i < spots.size(); ++i) {
        const Point from(spots[i - 1].x, spots[i - 1].y), way = Point(spots[i].x, spots[i].y) - from;
        for (int step = 0; step < kSteps; ++step) {
            const double t = 1.0 * step / kSteps;
            // The second term pushes the point at right angles to the leg, by at most 0.13 of its
            // length. At t = 0 it is nothing, so the road meets the stage exactly. From (252, 345)
            // to (400, 555) the leg is about 257 long and the bend at most 33.
            road.push_back(from + way * t + Point(way.y, -way.x) * (0.13 * std::sin(kTurn * t)));
        }
    }
    return road;
}

std::vector<Point> riverAcross(double width, Random& random) {
    const double phase = random(0, kTurn), slope = width > kPageWidth ? 0.3 : 0.1;
    std::vector<Point> river;
    // Starts above the horizon and runs on to 972, past the map's lower edge at 960, so that
    // neither end of the river shows. On two pages the drift to the right is 0.12 per pixel of
    // height, about 83 at the bottom; on one page it is about 28.
    for (double y = kHorizon - 10; y < 980; y += 8) {
        river.push_back({570 + (y - kHorizon) * slope * 0.4 + 45 * std::sin(y / 80 + phase), y});
    }
    return river;
}

void paintRiver(Canvas& c, const std::vector<Point>& river, const Scenery& s) {
    const Color water = kAzure.mixed(s.sky, 0.35).lighter(0.15);
    // Painted from wide to narrow, as each band covers the middle of the one before: a misty rim,
    // the water, then a bright centre.
    for (const auto& [spread, color] : {std::pair(1.3, s.mist.alpha(0.5)), {1.0, water}, {0.45, water.lighter(0.3)}}) {
        std::vector<Point> banks;
        // The river widens towards the viewer: at spread 1 the half width is 3 at the horizon and
        // about 41 at y 960.
        const auto halfWidth = [spread = spread](Point p) { return Point(spread * (3 + (p.y - kHorizon) / 18), 0); };
        for (const Point& p : river) banks.push_back(p - halfWidth(p));
        // The second bank is walked backwards, so that the points form one outline around the
        // water. Walked in the same direction, the two banks would make the polygon cross itself.
        for (auto p = river.rbegin(); p != river.rend(); ++p) banks.push_back(*p + halfWidth(*p));
        c.fill(polygon(banks), color);
    }
}

void paintRoad(Canvas& c, const std::vector<Point>& road, const Scenery& s) {
    // The wider dark stroke stays visible as an edge of 2.5 on either side of the road.
    c.stroke(polyline(road), s.mountain.alpha(0.3), 30);
    c.stroke(polyline(road), s.mist.mixed(kTan, 0.5), 25);
    // Paints one short piece in three, which makes a dashed line. The test on i + 1 also covers an
    // empty road.
    for (std::size_t i = 0; i + 1 < road.size(); i += 3) c.stroke(polyline({road[i], road[i + 1]}), kRed.alpha(0.7), 4);
}

/// A cluster of steep hills that fade into the ground.
void hills(Canvas& c, Point foot, double height, const Scenery& s, Random& random) {
    // The main hill comes last and stands in front of its two lower neighbours. Its side is
    // exactly 0, which the next line uses to give it the full height.
    for (const double side : {-0.45, 0.5, 0.0}) {
        const double tall = height * (side == 0 ? 1 : random(0.55, 0.8));
        const Box b(foot.x + side * height - tall * 0.55, foot.y - tall, tall * 1.1, tall);
        const Point peak = b.at(random(0.4, 0.6), 0);
        Shape hill;
        hill.move(b.at(0, 1))
            .curve(b.at(0.3, 0.7), b.at(0.25, 0), peak)
            .curve(b.at(0.75, 0), b.at(0.7, 0.7), b.at(1, 1));
        c.fill(hill, vertical(b, {s.mountain, s.mountain.mixed(s.ground, 0.5), s.ground.mixed(s.mist, 0.4).alpha(0)}));
        c.stroke(hill, vertical(b, {s.mountain.darker(0.5), s.mountain.alpha(0)}), 1.5);
        c.fill(leaf(peak + Point(-4, 5), b.at(0.28, 0.75), tall / 12, 4), s.mist.alpha(0.3));
    }
}

// The foot is the middle of the ground line. The roof juts out 10 on either side of the wall and
// covers its top 3 pixels, so it is painted after it.
void cottage(Canvas& c, Point foot, Color tiles) {
    const Box wall(foot.x - 17, foot.y - 20, 34, 20);
    c.glow(around(foot, 70, 18), kInk.alpha(0.3));
    c.fill(wall, kCream);
    c.fill(around(wall.at(0.5, 0.65), 9, 14), kWood);
    roof(c, {wall.x - 10, wall.y - 16, 54, 19}, tiles);
}

// Measures to the points of the line, not to the stretches between them, so the points must lie
// close together compared with the distance. An empty line is near nothing.
bool near(Point place, const std::vector<Point>& line, double distance) {
    return std::ranges::any_of(line, [&](Point p) { return std::hypot(p.x - place.x, p.y - place.y) < distance; });
}

Painter worldMap(Spots spots, int palette) {
    // The painter keeps a copy of the span, not of the stages, so the array behind it must outlive
    // the painter. kStageSpots does.
    return [=](Canvas& c) {
        const Scenery s = scenery(palette);
        // Seeded with the palette, and shared by everything below. An extra draw, or a change in
        // the order of draws, alters all the scenery that follows it.
        Random random(palette);
        const Box land(0, kHorizon, c.width(), c.height() - kHorizon);
        // The mountains run from 60 to 271 and overlap both the sky, which ends at 61, and the
        // land, which starts at 270, so that no gap opens between them.
        c.paint({0, 60, c.width(), kHorizon - 59}, mountains(s, palette));
        c.fill(Box(0, 0, c.width(), 61), s.sky);
        c.fill(land, vertical(land, {s.mist, s.ground.mixed(s.mist, 0.4), s.ground.mixed(s.mist, 0.2), s.ground}));
        for (int i = 0; i < c.width() / 20; ++i) {
            c.glow(around(random.in(land.inset(0, 50)), 300, 90), (i % 2 ? s.mist : s.mountain).alpha(0.14));
        }
        const std::vector<Point> road = roadThrough(spots), river = riverAcross(c.width(), random);
        paintRiver(c, river, s);
        paintRoad(c, road, s);

        // From far to near, so that what is nearer covers what is behind it.
        for (double y = kHorizon + 45; y < c.height() + 30; y += 9000 / c.width()) {
            // One attempt is made per row. The rows are 9000 / width apart, about 7 on two pages
            // and 14 on one, so that both maps are equally dense. They go on below the lower edge,
            // where the top of a tree can still reach into the picture.
            const Point foot(random(0, c.width()), y);
            const double kind = random();
            if (near(foot - Point(0, 25), road, 65) || near(foot, river, 60)) continue;
            // Hills are broad and need more room than the test above grants. Without it, a kind
            // below 0.4 falls through to a pine, so crowded places get trees instead of staying
            // bare.
            if (kind < 0.4 && !near(foot - Point(0, 50), road, 120) && !near(foot, river, 110)) {
                hills(c, foot, random(80, 130), s, random);
            } else if (kind > 0.86) {
                cottage(c, foot, s.mountain);
            } else {
                pine(c, foot, random(50, 80), s.foliage, static_cast<int>(y));
            }
        }
        for (int i = 0; i < c.width() / 200; ++i) cloud(c, random.in(land), random(70, 110), kWhite.alpha(0.55));
        c.grain();
    };
}

/// The stage's name goes on the plaque; below it, a marker on a stone terrace stands on the road.
Painter stageButton(Color tone, std::string emoji) {
    return [=](Canvas& c) {
        const Point anchor(158, 90);
        c.glow(around(anchor + Point(4, 8), 190, 50), kInk.alpha(0.5));
        // The lower, wider step comes first, so that the upper one seems to rest on it.
        for (const Box step : {around(anchor + Point(4, 6), 130, 30), around(anchor + Point(4, 0), 106, 24)}) {
            c.fill(ellipse(step), sheen(step, kAsh.lighter(0.3)));
            c.stroke(ellipse(step), kInk.alpha(0.6), 1.2);
        }
        c.emoji(emoji, anchor + Point(4, -16), 48);
        const Box plaque(54, 3, 220, 48);
        c.soft(notched(plaque.moved(0, 3), 9), kInk.alpha(0.5), 3);
        c.fill(notched(plaque, 9), vertical(plaque, {tone, tone.darker(0.55)}));
        gild(c, notched(plaque, 9), plaque, 2.5);
    };
}

Painter countdownFrame(Color fill) {
    return layers({at({0, 6, 230, 36}, plate(fill)), at({8, 11, 26, 26}, symbol("⏳"))});
}

/// In strong colours, because the way onward is drawn half transparent.
Painter door(Direction direction, std::string name) {
    return layers({at({0, 30, 170, 70}, groundRing(kWhite)), at({52, 0, 66, 72}, arrow(direction, kRed)),
                   at({6, 72, 158, 38}, plate(kInk)),
                   at({6, 72, 158, 38}, caption(name, {.size = 26, .color = kWhite}))});
}

}  // namespace

void worldTable(Pack& pack) {
    const auto addMap = [&](int number, int pages, int palette) {
        // There are six spots, and first() must not be asked for more than the span holds, so a
        // map can have at most two pages. The first chapter gives map/map101.jpg, 1280 by 960,
        // with palette 1.
        pack.add(fmt::format("map/map{}.jpg", number), {pages * kPageWidth, 960},
                 worldMap(Spots(content::kStageSpots).first(3 * pages), palette));
    };
    for (const content::Chapter& chapter : content::kChapters) addMap(chapter.map, 2, chapter.grounds.front());
    // One page takes the first three spots, whose x of 252, 400 and 235 all lie within its 640
    // pixels.
    addMap(content::kActivityMap, 1, content::kActivityGround);

    pack.add("ui/game/mbtn/icon1.png", {328, 122}, stageButton(kTeal, "🚩"));
    pack.add("ui/game/mbtn/icon2.png", {328, 122}, stageButton(kRed, "⚔️"));
    pack.add("ui/game/mbtn/icon3.png", {328, 122}, stageButton(kAsh.darker(0.35), "🔒"));
    pack.add("ui/game/mbtn/icon4.png", {230, 48}, countdownFrame(kCream));
    pack.add("ui/game/mbtn/icon5.png", {230, 48}, countdownFrame(kSilver.lighter(0.4)));
    pack.add("ui/game/mbtn/icon6.png", {88, 38}, stars(3));
    pack.add(icon("67.png"), {118, 54}, button(kOrange, "活动"));

    pack.add(icon("57.png"), {109, 38}, stars(3));
    pack.add(icon("64.png"), {96, 34}, badge("激战中"));
    pack.sheet("ui/game/mbtn/preBtn.bpng", {170, 110}, {85, 75}, door(Direction::kDown, "返回上一处"));
    pack.sheet("ui/game/mbtn/nextBtn.bpng", {170, 110}, {85, 75}, door(Direction::kUp, "继续前进"));
}

}  // namespace talvero::art
