/*
 * Offers the creatures that are not in the line-up and hands the chosen one to the editor, which
 * sends it.
 */
#include "game/creatures/team_picker.h"

#include "game/creatures/team_view.h"
#include "widgets/top_ui.h"

namespace talvero::team {

bool QiShouPackView::offersPet(const PetRecord& pet) const {
    return !TeamView::getInstance().isFielded(pet.gameID);
}

void QiShouPackView::confirm(const std::vector<int>& gameIDs) {
    TeamView& editor = TeamView::getInstance();
    // Only filling an empty slot is held to the limit, since a replacement leaves the count as it
    // was.
    if (gameID == 0 && !editor.canAddObj()) {
        showDialog({.desp = brown("阅历等级不足，无法上阵更多契兽。\n"
                                  "4级上阵3名契兽\n6级上阵4名契兽\n7级上阵5名契兽\n8级上阵6名契兽",
                                  22),
                    .leftBtnText = "关闭",
                    .topWidth = 450});
        return;
    }
    editor.place(gameIDs.front(), posID);
    navigator().back();
}

}  // namespace talvero::team
