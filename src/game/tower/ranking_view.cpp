/*
 * Draws the tower ranking as a framed list, with the player's own line above it. Nothing is
 * requested here: the handler stores the reply in `data` before it opens the view, so the rows are
 * at hand when the page is built.
 */
#include "game/tower/ranking_view.h"

#include <fmt/format.h>

#include "core/util.h"
#include "game/common/routes.h"
#include "game/common/top_bar.h"
#include "widgets/counters.h"
#include "widgets/row_list.h"

namespace talvero {
namespace {

void buildTopData(Scope& row, const TowerRankRecord& climber) {
    row.icon("135.png");
    row.add<DigitNumber>(iconUrl("127.png"), climber.top).topCentreAt({60, 20});
    row.label(climber.name).fitted(225).at({120, 15});
    row.label(fmt::format("Lv{}", climber.lev)).fitted(76).at({353, 15});
    row.label(fmt::format("层数:{} - {}", climber.ceng, climber.NpcCeng)).fitted(158).at({120, 50});
    row.label(fmt::format("评价:{}", climber.ping)).fitted(146).at({282, 50});
    // The id is captured by value, so a later tap does not rely on the record reference.
    row.button("阵容").at({430, 20}).onTap([id = climber.id] { showOpponentLineUp(id); });
}

}  // namespace

void TowerTopUIView::build(Scope& ui) {
    ui.panel("通天塔排行");
    ui.closeButton().onTap(closeFeature);
    ui.backButton().onTap([] { navigator().back(); });
    ui.icon("119.png").at({24, 275});
    ui.label(data.TopMyStr).fitted(570).at({34, 285});
    ui.innerFrame({24, 330, 590, 608});
    ui.rows({36, 340, 570, 580}, 92).show(data.TopInfo, buildTopData);
}

}  // namespace talvero
