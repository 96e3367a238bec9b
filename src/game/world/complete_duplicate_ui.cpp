/*
 * Shows a star rating with two buttons: one just closes the pop-up, the other also sets the world
 * map's page and then runs the stage view's back handler.
 */
#include "game/world/complete_duplicate_ui.h"

#include "core/util.h"
#include "game/world/duplicate_view.h"
#include "game/world/world_map_view.h"
#include "widgets/counters.h"

namespace talvero {

void CompleteDuplicateUI::init(int stars) {
    // A call while the pop-up is open is ignored, and the first rating stays.
    if (isOpen()) return;
    starLV = stars;
    open();
}

void CompleteDuplicateUI::build(Scope& ui) {
    ui.at({80, 310}).icon("58.png");
    constexpr double kStarGap = 30;
    constexpr Size kStarCell{49, 47};
    // A rating above 3 draws no stars.
    if (starLV <= 3) ui.add<StarStrip>(iconUrl("28.png"), starLV, kStarGap, kStarCell).topCentreAt({240, 98});
    ui.button("离开").at({86, 258}).onTap([this] { leave(); });
    ui.button("取消").at({276, 258}).onTap([this] { close(); });
}

void CompleteDuplicateUI::leave() {
    close();
    FightWorldMapView::getInstance().setCurPagaIndex(newMapBtnID);
    DuplicateView::getInstance().backBtnCHandler();
}

}  // namespace talvero
