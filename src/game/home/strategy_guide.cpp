/*
 * Lists the guide's fixed topics as folding rows whose pages are pictures. Each row starts loading
 * its page when it is created and can be opened once that has arrived. The list handles the taps
 * and closes the open row before it opens another.
 */
#include "game/home/strategy_guide.h"

#include <fmt/format.h>

#include "core/util.h"
#include "game/home/folding_list.h"

namespace talvero {
namespace {

// A topic's picture number is this plus its index, so the 13 topics take 242 to 254. Adding or
// moving a topic means renumbering the pictures, and 255 and 256 are already used for the frame.
constexpr int kFirstPage = 242;
constexpr const char* kTopics[] = {"基本系统", "契兽",           "古物",          "古籍", "剧情副本",
                                   "活动副本", "通天塔",         "天梯",          "共鸣", "阵型与技能连携",
                                   "吞噬",     "契兽培养和突破", "碎片和契兽唤灵"};

/// A topic, whose page is a prepared picture of any height.
class GongLueElement : public FoldingRow {
public:
    GongLueElement(int index, std::string_view title) : FoldingRow(title) {
        // Both pictures are awaited together, since the frame is stretched to the height of the
        // page.
        loadAll({iconUrl("255.png"), iconUrl(fmt::format("{}.jpg", kFirstPage + index))},
                [this](const std::vector<LoadFile>& files) { buildPage(files[0].picture, files[1].picture); });
    }

private:
    void buildPage(const Picture& frameMiddle, const Picture& page) {
        page_.icon("241.png");
        page_.picture(frameMiddle).covering({0, 10, frameMiddle.width(), page.height()});
        page_.icon("256.png").at({0, 10 + page.height()});
        page_.picture(page).at({16, 15});
        // A height above 0 is what lets the row open, so it is set once the page is complete. A
        // picture 600 high gives an open row of 680.
        infoH = 80 + page.height();
    }
};

}  // namespace

void GongLueView::build(Scope& ui) {
    ui.panel("攻略");
    ui.innerFrame({24, 280, 590, 660});
    ui.backButton().onTap([] { navigator().back(); });
    ui.closeButton().onTap([] { navigator().back(); });
    FoldingList& topics = ui.add<FoldingList>(Rect{33, 295, 573, 630}, FoldingList::Opens::OneAtATime);
    for (int index = 0; index < std::ssize(kTopics); ++index) topics.addRow<GongLueElement>(index, kTopics[index]);
    // All rows are still closed here, each 64 high, so the second starts at 64 and the content is
    // 832 high. Pages that load later change nothing until a row is opened.
    topics.updataScrollHight();
}

}  // namespace talvero
