/*
 * Steps through the pages of a talk, rebuilding the popup for each, and then returns control to
 * the caller.
 */
#include "game/common/talk_ui.h"

#include "core/app_config.h"
#include "core/util.h"
#include "game/common/top_bar.h"

namespace talvero {

void TalkUI::show(TalkRecord record, std::function<void(int)> jumpBackCall) {
    // Building reads the first page, so an empty talk must never open.
    if (record.talk.empty()) return jumpBackCall(record.NPC_ID);
    data = std::move(record);
    jumpBackCall_ = std::move(jumpBackCall);
    pageIndex = 0;
    topBar().hideBtns();
    open();
}

void TalkUI::build(Scope& ui) {
    const TalkPage& page = data.talk[pageIndex];
    ui.picture(Frames::getMaskData()).sized(kSurface);
    ui.picture(roleUrl(page.imageID)).at({0, 460});
    ui.picture(Util::getTopBG(640, 300)).at({0, 660});
    ui.label(page.npcName, F9).fitted(600).at({20, 680});
    ui.label(page.desp, F10).wrapped(520).at({60, 710});
    ui.iconButton("6.jpg").at({555, 888});
    ui.onTap([this] { turnPage(); });
}

void TalkUI::turnPage() {
    if (++pageIndex < data.talk.size()) return rebuild();
    close();
    // The member is emptied before the call, so a callback that shows another talk can store its
    // own without losing it.
    std::exchange(jumpBackCall_, nullptr)(data.NPC_ID);
}

}  // namespace talvero
