/*
 * Builds the summon screen: its frame, its buttons and the one tab that curTabIndex selects.
 * Choosing another tab stores the index and rebuilds the whole screen, so the new tab starts
 * hidden and asks the server for its state, which the handler passes on.
 */
#include "game/summon/summon_view.h"

#include "game/common/routes.h"
#include "game/common/top_bar.h"
#include "game/summon/summon_handler.h"

namespace talvero {

void HuanLingView::build(Scope& ui) {
    topBar().hideBtns();
    ui.panel("唤灵");
    ui.innerFrame({24, 334, 590, 605});
    ui.iconButton("12.png").at({504, 210}).onTap(openRecharge);
    backBtn_ = ui.closeButton().at({20, 212}).onTap([] { navigator().back(); });
    ui.tabs("13.png", F8, "主角唤灵,契兽唤灵", curTabIndex, [this](int tab) {
          curTabIndex = static_cast<Tab>(tab);
          rebuild();
      }).at({48, 279});

    if (curTabIndex == TYPE_ZJ) {
        zjhl = ui.add<ZhuJiaoHuanLing>().at({35, 344}).shown(false);
        HuanLingHandler::getInstance().sendOpenZJHL();
    } else {
        qshl = ui.add<QiShouHuanLing>(iconData).at({34, 344}).shown(false);
        HuanLingHandler::getInstance().sendOpenQSHL();
    }
}

}  // namespace talvero
