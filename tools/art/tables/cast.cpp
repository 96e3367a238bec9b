// The figures of the bestiary, the protagonists, and the backdrops they all stand on.

#include <fmt/format.h>

#include "art/painters.h"
#include "content/bestiary.h"

namespace talvero::art {
namespace {

constexpr Costume kYouth{kAzure, kRed}, kMaiden{rgb(0xEE8CA0), kTeal, true}, kWanderer{kJade, kGold},
    kStranger{kBronze, kTan};

void addFigure(Pack& pack, int image, Painter painter) {
    pack.sheet(fmt::format("role/c{}.bpng", image), {240, 250}, {120, 228}, std::move(painter), Point(45, 51));
}

/// Where the creature would be, a shape in the mist.
void blankFigure(Canvas& c) {
    const Point heart(c.width() / 2, 126);
    c.soft(ellipse(around(heart + Point(0, 30), 92, 86)), kInk.alpha(0.3), 16);
    c.soft(circle(heart + Point(0, -32), 30), kInk.alpha(0.3), 12);
    c.text("？", heart, gilt(70));
}

void figures(Pack& pack) {
    for (const auto& creature : content::kCreatures) {
        addFigure(pack, creature.image,
                  figureCard(std::string(creature.emoji), qualityColor(creature.quality), creature.image));
    }
    for (const auto& monster : content::kMonsters) {
        const bool large = monster.sizeClass > 2;
        addFigure(
            pack, monster.image,
            figureCard(std::string(monster.emoji), large ? kRed.darker(0.2) : rgb(0x6A6080), monster.image, large));
    }
    for (const auto& npc : content::kNpcs) {
        addFigure(pack, npc.image, figureCard(std::string(npc.emoji), kTeal.lighter(0.2), npc.image));
    }
    // In place of a creature that the pack lacks.
    pack.sheet("role/standin.bpng", {240, 250}, {120, 228}, layers({figureCard("", kBronze, 0), blankFigure}),
               Point(45, 51));
}

/// A man's picture has the number of his career, a woman's three times that.
void protagonists(Pack& pack) {
    struct Career {
        int code;
        Color tone;
        const char* weapon;
    };
    for (const auto [code, tone, weapon] : {Career{1, kOrange, "🛡️"}, {2, kRed, "🗡️"}, {4, kAzure, "🔮"}}) {
        for (const bool woman : {false, true}) {
            const Costume costume{woman ? tone.lighter(0.3) : tone, woman ? kTeal : kGold, woman};
            addFigure(pack, woman ? 3 * code : code,
                      layers({figureCard("", tone, code), at({50, 42, 136, 178}, traveller(costume)),
                              at({134, 128, 60, 60}, symbol(weapon))}));
        }
    }
}

/// Frames 1 to 34 stand and 36 to 58 run. The last label only keeps frame 58 from falling back to the first cell.
void walkers(Pack& pack) {
    constexpr int kStanding = 6, kRunning = 8, kCells = kStanding + kRunning + 1;
    const auto addWalker = [&](std::string path, Costume costume) {
        pack.clip(std::move(path),
                  {.cell = {130, 170},
                   .anchor = {65, 162},
                   .labels = {1, 7, 13, 18, 24, 30, 36, 39, 42, 45, 48, 50, 53, 56, 58}},
                  [=](Canvas& c, double t) {
                      const double cell = std::round(t * kCells);
                      const bool running = cell >= kStanding;
                      traveller(costume, running ? (cell - kStanding) / kRunning : cell / kStanding, running)(c);
                  });
    };
    int sex = 0;
    for (const Costume& costume : {kYouth, kMaiden, kWanderer}) addWalker(fmt::format("role/c{}.bswf", sex++), costume);
    addWalker("role/standin.bswf", kStranger);
}

}  // namespace

void castTable(Pack& pack) {
    for (int map = 0; map < kSceneries; ++map) {
        pack.add(fmt::format("map/map{}.jpg", map), {640, 960}, landscape(scenery(map), map, map == 0 ? 0.34 : 0.29));
    }
    pack.add("map/standin.jpg", {640, 960}, landscape(scenery(kBronze), 0, 0.29));
    figures(pack);
    protagonists(pack);
    walkers(pack);
}

}  // namespace talvero::art
