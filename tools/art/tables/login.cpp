// The road into the game: login, server selection, the update screen and role creation.

#include "art/painters.h"

namespace talvero::art {
namespace {

// Painted from back to front: the halo lies behind the dragon, and the clouds come after it so
// that they drift across its lower part.
void loginBackdrop(Canvas& c) {
    c.paint(c.box(), landscape(scenery(0), 21, 0.6));
    c.paint(around({320, 390}, 440, 440), halo(kWhite));
    c.emoji("🐉", {320, 380}, 250);
    for (const Point place : {Point(170, 480), Point(330, 520), Point(480, 465)}) cloud(c, place, 190, kWhite);
    c.emoji("🦌", {92, 830}, 130);
    c.emoji("🐇", {545, 860}, 84);
}

void title(Canvas& c) {
    c.paint({50, 14, 540, 170}, banner("岚珀纪", kTeal));
}

void roleBackdrop(Canvas& c) {
    c.paint(c.box(), landscape(scenery(kTeal), 8, 0.5));
    c.paint({170, 18, 300, 54}, ribbon("创建角色"));
    c.paint({112, 390, 316, 58}, plate());
    c.paint({40, 634, 560, 136}, panel());
}

// The scene is clipped to the same rounded outline that is gilded afterwards, so the frame covers
// the cut edge; changing one outline means changing the other.
void portraitFrame(Canvas& c) {
    c.clipped(rounded(c.box().inset(2), 10), mountains(scenery(kBronze), 4));
    gild(c, rounded(c.box().inset(2), 10), c.box());
}

Painter sexMark(std::string name, Color tone) {
    return at({2, 42, 68, 68}, emblem(std::move(name), tone));
}

// The band is 126 high, so top has to be the picture's height less 126 for it to end at the lower
// edge: 14 for a height of 140, 12 for 138.
Painter shade(double top) {
    return [=](Canvas& c) { c.fill(rounded({0, top, c.width(), 126}, 12), kInk.alpha(0.6)); };
}

// The ribbon starts at 102 and the emblem ends at 120, so the ribbon is layered second to cover
// the emblem's foot. Both are centred on x = 80, half of the 160 wide picture.
Painter careerButton(std::string name, std::string weapon, Color tone) {
    return layers({at({20, 0, 120, 120}, emblem(std::move(weapon), tone)),
                   at({14, 102, 132, 38}, ribbon(std::move(name), tone))});
}

void barFrame(Canvas& c) {
    c.fill(rounded(c.box().inset(3), 8), kInk.alpha(0.2));
    gild(c, rounded(c.box().inset(3), 8), c.box(), 4);
}

}  // namespace

void loginTable(Pack& pack) {
    const auto login = [](const char* name) { return std::string("ui/login/") + name; };
    pack.add(login("loginBG.jpg"), {640, 960}, loginBackdrop);

    pack.add(login("icon0.png"), {640, 190}, title);
    pack.add(login("icon15.png"), {336, 386}, panel());
    // Takes one look of a plain button as the ground for a larger gilt caption, and hands the
    // combined painter to pressable().
    pack.add(icon("19.png"), {282, 84}, pressable(layers({button(kOrange).left, caption("进入游戏", gilt(44))})));

    pack.add(login("icon13.png"), {197, 32}, barFrame);
    // The filling is 12 smaller than its frame in both directions, 185 by 20 against 197 by 32,
    // which leaves a border of 6 all round.
    pack.add(login("icon14.png"), {185, 20}, [](Canvas& c) { c.fill(c.box(), sheen(c.box(), kOrange)); });

    pack.add(login("icon3.png"), {640, 960}, roleBackdrop);
    pack.add(login("icon4.png"), {490, 126}, portraitFrame);
    pack.add(login("icon5.png"), {72, 150}, sexMark("男", kAzure));
    pack.add(login("icon6.png"), {72, 150}, sexMark("女", kRed));
    pack.add(login("icon7.png"), {160, 144}, careerButton("破阵", "🛡️", kBronze));
    pack.add(login("icon8.png"), {160, 144}, careerButton("杀意", "🗡️", kRed));
    pack.add(login("icon9.png"), {160, 144}, careerButton("法术", "🔮", kAzure));
    pack.add(login("icon10.png"), {490, 140}, shade(14));
    pack.add(login("icon11.png"), {490, 138}, shade(12));
    pack.add(icon("20.png"), {110, 49}, button(kGold, "随机"));
}

}  // namespace talvero::art
