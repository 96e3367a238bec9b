// The tutorial's marks, the gift-code field and the pages of the strategy guide.

#include "art/painters.h"

namespace talvero::art {
namespace {

// Paints the tutorial's marks, a plate cut into three slices, and the pages of the guide. A Page
// is an emoji with its lines of text. guidanceTable walks through kPages in order, gives each page
// the next picture number and works out its height from the number of lines; paintPage then sets
// the lines at the same pitch. The order of the pages therefore decides their file names, and a
// new page belongs at the end.
struct Page {
    const char* emoji;
    std::vector<const char*> lines;
};

// The thirteen pages take the numbers 242 to 254. One more would get 255, which a slice of the
// plate already has as a .png.
constexpr int kFirstPage = 242, kPageWidth = 514, kLinePitch = 34;

const std::vector<Page> kPages = {
    {"🧭",
     {"挑战关卡消耗活力，获得阅历与银币。", "活力随时间恢复，也可用金币购买。", "等级提升后会开放天梯、通天塔和公会。",
      "完成剧情与日常任务，别忘了领奖。"}},
    {"🐲",
     {"契兽分为破阵、杀意、法术三种职业。", "星级越高，属性的成长越快。", "在“队伍”中安排契兽上阵。",
      "锁定心爱的契兽，以免误售或误吞。"}},
    {"🏺", {"每只契兽可以装备一件古物。", "古物提供强力的必杀技能。", "吞噬其他古物，可以提升古物的等级。"}},
    {"📜", {"每只契兽可以装备一本古籍。", "古籍提供始终生效的被动技能。", "吞噬其他古籍，可以提升古籍的等级。"}},
    {"🗺️",
     {"点击“征战”，在世界地图上选择章节。", "依次击败对手，开启后面的关卡。", "全部三星通关，可以领取额外的奖励。"}},
    {"🎏", {"活动副本位于世界地图，限时开放。", "每天的挑战次数有限，次日恢复。", "缺少银币或材料时，不妨先来这里。"}},
    {"🗼",
     {"逐层向上挑战，沿途收集宝箱与星石。", "星石可以在塔下兑换珍宝。", "首领现身时，造成的伤害越高越好。",
      "已经通过的楼层可以自动战斗。"}},
    {"🏆",
     {"击败排名更高的对手，便能取而代之。", "排名越高，获得的积分越多。", "积分可以兑换奖励。",
      "挑战之前，先看看对手的阵容。"}},
    {"✨", {"有些契兽之间有着特殊的缘分。", "在契兽的属性页可以查看共鸣的条件。", "条件满足后，共鸣的名字便会点亮。"}},
    {"⚔️",
     {"阵型有前后两排，共六个位置。", "破阵职业防御较高，适合站在前排。", "拖动契兽，即可交换它们的位置。",
      "契兽按属性页中的顺序依次施放技能。"}},
    {"🌀", {"吞噬多余的契兽，可以获得它的经验。", "使用高级吞噬丹，经验不会损失。", "被吞噬的契兽会永远消失，请三思。"}},
    {"💊", {"消耗培养丹，可以改变契兽的属性。", "结果满意就保存，不满意可以放弃。", "用同名的碎片突破，可以提升潜力。"}},
    {"🔮", {"集齐碎片，便能召唤对应的契兽。", "用不上的碎片可以合成新的碎片。", "唤灵台定时提供免费的召唤，记得常来。"}},
};

void paintPage(Canvas& c, const Page& page) {
    c.fill(c.box(), kCream);
    c.paint(c.box(), watermark());
    c.paint(around({46, c.height() / 2}, 84, 84), emblem(page.emoji));
    // The first line is centred at 10 + 17 = 27. Four lines end with a centre at 129, in a picture
    // 20 + 4 * 34 = 156 high.
    double y = 10 + kLinePitch / 2.0;
    for (const char* line : page.lines) {
        // The text may run from 102 to 510, which leaves 4 pixels at the right edge.
        c.text(line, {102, y}, {.size = 22, .align = Align::kLeft, .maxWidth = kPageWidth - 106});
        y += kLinePitch;
    }
}

/// The part of a tall plate that lies `top` pixels below its upper edge.
Painter frameSlice(double top) {
    return [=](Canvas& c) {
        // Paints the whole plate, 100 high, moved up by top, so that the wanted part falls on the
        // small canvas.
        c.paint({0, -top, c.width(), 100}, [](Canvas& whole) {
            whole.fill(rounded(whole.box().inset(1), 8), kCream);
            whole.stroke(rounded(whole.box().inset(1), 8), kBronze, 2);
        });
    };
}

void highlight(Canvas& c) {
    // Half the stroke is 6 and the inset 7, so the line stays 1 pixel inside the picture.
    c.stroke(rounded(c.box().inset(7), 8), kOrange.alpha(0.6), 12);
    c.stroke(rounded(c.box().inset(7), 8), kGold.lighter(0.6), 5);
}

void tipCard(Canvas& c) {
    c.fill(rounded(c.box().inset(2), 14), vertical(c.box(), {kTeal.darker(0.2), kTeal.darker(0.6)}));
    gild(c, rounded(c.box().inset(2), 14), c.box());
}

}  // namespace

void guidanceTable(Pack& pack) {
    pack.add(icon("229.png"), {140, 140}, highlight);
    pack.add(icon("230.png"), {463, 110}, tipCard);
    pack.add(icon("235.png"), {440, 84}, well());

    pack.add(icon("241.png"), {546, 10}, frameSlice(0));
    pack.add(icon("255.png"), {546, 10}, frameSlice(40));
    // Shows the plate from 86 to 100, its lower end; the slices before it show 0 to 10 and 40 to
    // 50.
    pack.add(icon("256.png"), {546, 14}, frameSlice(86));
    for (int number = kFirstPage; const Page& page : kPages) {
        pack.add(icon(std::to_string(number++) + ".jpg"),
                 {kPageWidth, 20 + kLinePitch * static_cast<int>(page.lines.size())},
                 [page](Canvas& c) { paintPage(c, page); });
    }
}

}  // namespace talvero::art
