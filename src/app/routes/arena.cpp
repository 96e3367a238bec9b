/*
 * Asks the handler for the ladder, and overwrites both attempt counts in the view's data together,
 * the maximum first.
 */
#include "game/arena/ladder_handler.h"
#include "game/arena/ladder_view.h"
#include "game/common/routes.h"

namespace talvero {

void openLadder() {
    HighLadderHandler::getInstance().sendOpenLadder();
}

void resetLadderAttempts(int maxFightCounts, int curFightCounts) {
    LadderAttempts& attempts = HightLadderUIView::getInstance().data.selfInfo;
    attempts = {maxFightCounts, curFightCounts};
}

}  // namespace talvero
