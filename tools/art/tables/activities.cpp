// The activities, the login reward, the extra drops and the lucky wheel.

#include "art/painters.h"

namespace talvero::art {
namespace {

// Paints banners, cards and icons and registers them in the pack with a path and a pixel size.
// activitiesTable() is the entry: it passes painters that are either put together from shared
// pieces or written here as functions on a canvas. Many coordinates are pixels that fit the sizes
// given there, so a size and its painter have to change together.
struct Poster {
    const char* slogan;
    const char* emoji;
    Color tone;
};

/// Numbered from 1.
constexpr Poster kPosters[] = {
    {"山海初开", "📜", kTeal},   {"更上一层", "🏯", kViolet}, {"谁与争锋", "🏆", kRed},
    {"日日有喜", "🌅", kAzure},  {"时来运转", "🎡", kOrange}, {"勤学不辍", "🧭", kAzure},
    {"步步高升", "🎋", kJade},   {"多充多送", "💰", kRed},    {"千金散尽还复来", "🧧", kBronze},
    {"万灵来朝", "🐉", kViolet}, {"宾至如归", "🏮", kOrange}, {"有朋远来", "🎁", kTeal},
};

/// The foot stays pale for the activity's name.
Painter poster(Poster look) {
    // Halo and symbol share the centre (91, 73), since 24 + 134 / 2 = 44 + 94 / 2, so they should
    // move together.
    return layers({card("", "", look.tone, {""}), at({24, 6, 134, 134}, halo(kCream)),
                   at({44, 26, 94, 94}, symbol(look.emoji)), at({170, 30, 380, 84}, caption(look.slogan, gilt(56)))});
}

/// The client lays its twelve slots and its log over this, with the picture at (25, 281).
void wheelBoard(Canvas& c) {
    const Box rim = c.box().inset(4), hub(142, 148, 306, 372);
    c.fill(rounded(rim, 20), radial(c.centre(), 420, {kOrange, kRed, kRed.darker(0.45)}));
    gild(c, rounded(rim, 20), rim, 4);
    for (int column = 0; column < 4; ++column) {
        for (int line = 0; line < 4; ++line) {
            const Point slot(72 + 148 * column, 80 + 163.4 * line);
            // Remainder 0 picks the first and last of four, 0 and 3. Skipping cells that are
            // neither leaves 16 - 4 = 12 slots round the hub.
            const bool side = column % 3 == 0, end = line % 3 == 0;
            if (side || end) c.paint(around(slot, 118, 118), plate(kRed.darker(0.5)));
            // Half the column step of 148 is 74, so the sparkle sits midway between two plates; 82
            // does much the same for the line step of 163.4.
            if (end && column < 3) sparkle(c, slot + Point(74, 0), 9, kGold);
            if (side && line < 3) sparkle(c, slot + Point(0, 82), 12, kGold);
        }
    }
    c.paint(hub, plate());
    c.paint({150, 176, 290, 186}, well());
    // On the 590 wide board the title is centred at x 295, as is the hub: 142 + 306 / 2.
    c.text("获奖记录", {c.width() / 2, 163}, {.size = 20});
}

void selectionFrame(Canvas& c) {
    // An inset of 7 is half the wide stroke, whose outer edge thus just reaches the canvas edge.
    // The white line on top leaves 4 pixels of gold on either side.
    const Shape frame = rounded(c.box().inset(7), 12);
    c.stroke(frame, kGold.alpha(0.55), 14);
    c.stroke(frame, kWhite, 6);
}

void cardBack(Canvas& c) {
    const Box body = c.box().inset(2);
    // A corner of the 128 by 124 card is about 89 from its centre, so a radius of 90 spreads the
    // gradient over the whole card.
    c.fill(rounded(body, 10), radial(c.centre(), 90, {kTeal.lighter(0.2), kTeal.darker(0.4)}));
    cornerKeys(c, body.inset(9), 16, kGold);
    c.paint(around(c.centre(), 66, 66), emblem("缘", kRed));
    gild(c, rounded(body, 10), body);
}

void cardFront(Canvas& c) {
    // The inset and corner radius match cardBack(), so both sides of a card have the same outline.
    const Box body = c.box().inset(2);
    c.fill(rounded(body, 10), sheen(body, kCream));
    gild(c, rounded(body, 10), body);
}

}  // namespace

void activitiesTable(Pack& pack) {
    for (int number = 0; const Poster& look : kPosters) {
        // Raised before use, the counter gives 1.jpg to 12.jpg in the order of kPosters, so
        // inserting a poster renumbers those after it.
        pack.add("ui/game/exercise/" + std::to_string(++number) + ".jpg", {564, 181}, poster(look));
    }
    pack.add(icon("136.jpg"), {564, 145}, row());
    pack.add(icon("154.png"), {114, 90}, well());
    pack.add(icon("149.png"), {528, 136},
             layers({panel(), at({400, 20, 104, 28}, caption("点击关闭", {.size = 18, .color = kBronze}))}));

    pack.add(icon("139.png"), {590, 650}, wheelBoard);
    pack.add(icon("140.png"), {130, 128}, selectionFrame);
    pack.add(icon("148.png"), {30, 28}, symbol("🎟️"));

    pack.add(icon("236.png"), {340, 54}, ribbon("每日登录 翻牌有礼"));
    pack.add(icon("237.png"), {128, 124}, cardFront);
    pack.add(icon("238.png"), {128, 124}, cardBack);
    // The orange emblem and the ash one below share a box, so swapping the pictures does not shift
    // it. The 6 pixel margin leaves room for the halo.
    pack.add(icon("239.png"), {72, 72}, layers({halo(), at({6, 6, 60, 60}, emblem("☀️", kOrange))}));
    pack.add(icon("240.png"), {72, 72}, at({6, 6, 60, 60}, emblem("", kAsh)));
}

}  // namespace talvero::art
