// The item pictures of the bestiary. Most show their emoji; those whose emoji looks too modern are drawn.

#include <map>

#include <fmt/format.h>

#include "art/painters.h"
#include "content/bestiary.h"

namespace talvero::art {
namespace {

using namespace content;

// The two smaller coins overlap by 14 at the bottom, and the larger one is painted last to lie
// over both. Like the other drawings here it uses fixed coordinates on a 100 by 100 tile.
Painter coinHeap(Color metal) {
    return layers(
        {at({14, 40, 44, 44}, coin(metal)), at({44, 42, 44, 44}, coin(metal)), at({24, 14, 54, 54}, coin(metal))});
}

/// An elixir above a porcelain dish.
Painter pill(Color color) {
    return [=](Canvas& c) {
        inked(c, Shape().move({18, 66}).curve({26, 88}, {74, 88}, {82, 66}).close(), sheen({0, 60, 1, 24}, kSilver));
        inked(c, ellipse({18, 59, 64, 14}), kWhite);
        // The ball's lowest point, 69, falls within the dish's rim, which spans 59 to 73, so it
        // seems to rest in the dish as long as it is drawn after the rim. The gradient's centre is
        // up and left of the ball's, as if lit from there.
        inked(c, circle({50, 44}, 25), radial({42, 34}, 38, {kWhite, color.lighter(0.2), color, color.darker(0.5)}));
        cloud(c, {50, 48}, 36, kCream.alpha(0.85));
    };
}

Painter chest(Color body, Color bands) {
    return [=](Canvas& c) {
        // The lid is 2 wider than the box on both sides and overlaps it by 4, so no gap shows
        // between them.
        const Box box(16, 46, 68, 34), lid(14, 22, 72, 28);
        inked(c, rounded(box, 3), sheen(box, body.darker(0.2)));
        inked(c, Shape().move(lid.at(0, 1)).curve({12, 14}, {88, 14}, lid.at(1, 1)).close(), sheen(lid, body));
        // The level strap comes last in the list: it crosses the two upright bands and covers the
        // lid's lower edge at y = 50.
        for (const Box band : {Box(27, 28, 7, 52), Box(66, 28, 7, 52), Box(14, 47, 72, 5)}) {
            inked(c, rounded(band, 2), sheen(band, bands));
        }
        c.paint(around({50, 54}, 22, 22), coin(bands));
    };
}

/// A thread-bound book with the first two characters of its title on the label.
Painter book(Color cover, std::string_view title) {
    // The title is captured as a view, not as a copy of its characters, so the text it points to
    // must outlive the painter.
    return [=](Canvas& c) {
        c.turned(c.centre(), 0.1, {1, 1}, [&](Canvas&) {
            const Box front(22, 14, 54, 68), label(50, 19, 21, 44);
            // The pages are the cover's own shape moved 4 right and down; drawn first, they show
            // just along two edges.
            inked(c, rounded(front.moved(4, 4), 2), kCream);
            inked(c, rounded(front, 2), vertical(front, {cover.lighter(0.15), cover.darker(0.25)}));
            c.stroke(polyline({{31, 14}, {31, 82}}), kCream, 1.2);
            for (const int y : {22, 39, 57, 74}) c.stroke(polyline({{22, y}, {31, y}}), kCream, 1.2);
            c.fill(label, kCream);
            // The common Chinese characters take three bytes each in UTF-8, and substr counts
            // bytes. A title must therefore begin with such characters: other text could be cut in
            // the middle of one, and a title under three bytes makes the second substr throw.
            constexpr std::size_t kCharacterBytes = 3;
            c.text(title.substr(0, kCharacterBytes), label.at(0.5, 0.28), {.size = 18, .color = kInk});
            c.text(title.substr(kCharacterBytes, kCharacterBytes), label.at(0.5, 0.72), {.size = 18, .color = kInk});
        });
    };
}

Painter pouch(Color cloth, Color metal) {
    return [=](Canvas& c) {
        inked(c, polygon({{33, 16}, {44, 20}, {52, 14}, {67, 18}, {58, 36}, {42, 36}}), cloth.lighter(0.2));
        Shape belly;
        belly.move({42, 33}).curve({8, 52}, {12, 85}, {50, 84}).curve({88, 85}, {92, 52}, {58, 33}).close();
        inked(c, belly, sheen({0, 30, 1, 55}, cloth));
        // The cord covers the join between the neck, which ends at y = 36, and the belly, which
        // starts at 33.
        inked(c, rounded({38, 31, 24, 5}, 2), kGold);
        c.paint(around({50, 61}, 34, 34), coin(metal));
    };
}

void musket(Canvas& c) {
    // The gun is laid out level with its muzzle to the right, and the whole drawing is then
    // turned, so the coordinates below are those before the turn.
    c.turned(c.centre(), -0.65, {1, 1}, [&](Canvas&) {
        c.fill(starShape({97, 44}, 13, 6, 7), radial({97, 44}, 13, {kWhite, kGold, kOrange}));
        inked(c, rounded({34, 40, 54, 8}, 2), sheen({0, 40, 1, 8}, kSilver.darker(0.2)));
        c.stroke(arc({38, 54}, 7, 0, kPi), kGold, 2.5);
        inked(c, polygon({{4, 52}, {34, 44}, {72, 47}, {72, 53}, {34, 55}, {8, 68}}),
              sheen({0, 42, 1, 26}, kWood.lighter(0.15)));
        // The first two rings are 15 high to go round both barrel and stock. The stock ends at x =
        // 72, so the ring at 85 goes round the barrel alone and is 10 high.
        for (const int x : {48, 66, 85}) inked(c, Box(x, 39, 3, x < 80 ? 15 : 10), kGold);
    });
}

/// What is drawn in place of the item's emoji, or nothing.
Painter drawing(const Item& item) {
    // Built once, on the first call, and then reused for later items.
    static const std::map<int, Painter> kByCode{
        {kJuniorPill, pill(kAzure)},
        {kAdvancedPill, pill(kOrange)},
        {kCultivationPill, pill(kRed)},
        {kSilverBag, pouch(kTeal, kSilver)},
        {kGoldBag, pouch(kRed, kGold)},
        {kWoodenBox, chest(kWood.lighter(0.2), kBronze)},
        {kSilverBox, chest(kTeal, kSilver)},
        {kGoldenBox, chest(kRed, kGold)},
        {kMusket, musket},
    };
    // The code is checked before the image, so a listed item keeps its own drawing whatever image
    // it has.
    if (const auto found = kByCode.find(item.code); found != kByCode.end()) return found->second;
    if (item.image == kGoldImage) return coinHeap(kGold);
    if (item.image == kSilverImage) return coinHeap(kSilver);
    // Books of quality 7 and above, and the book essence, fall through to the empty painter, which
    // itemsTable() tests for and answers with the emoji.
    const bool bound = item.mainType() == 3 && item.quality < 7 && item.code != kBookEssence;
    return bound ? book(scenery(item.image).mountain, item.name) : Painter();
}

}  // namespace

// Adds a tile for each item of the four lists, framed in the colour of its quality. Files are
// named by the item's image number, not its code, so items with the same image share one path.
void itemsTable(Pack& pack) {
    const auto addAll = [&](const auto& list) {
        for (const Item& item : list) {
            const Color tone = qualityColor(item.quality);
            const Painter drawn = drawing(item);
            pack.add(fmt::format("icon/{}.jpg", item.image), {100, 100},
                     drawn ? layers({itemTile("", tone), drawn}) : itemTile(std::string(item.emoji), tone));
        }
    };
    addAll(kCurrencies);
    addAll(kProps);
    addAll(kAntiques);
    addAll(kBooks);
    pack.add("icon/standin.jpg", {100, 100},
             layers({itemTile("", kBronze), [](Canvas& c) { c.text("？", c.centre(), gilt(62)); }}));
}

}  // namespace talvero::art
