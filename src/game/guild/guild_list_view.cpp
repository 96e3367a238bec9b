/*
 * Draws the guild list in two forms that share their frame and row layout: a ranking, and a join
 * list whose rows add a button. A tap on that button only sends a request; the handler reports the
 * answer through setUpdata, which redraws the rows.
 */
#include "game/guild/guild_list_view.h"

#include <fmt/format.h>

#include "game/guild/guild_handler.h"
#include "widgets/counters.h"
#include "widgets/row_list.h"

namespace talvero {
namespace {

/// An inner frame from `top` down to the foot of the screen, and the list that fills it.
RowList& framedList(Scope& ui, double top) {
    // The height follows from the top: 333 gives a frame 605 high and a list of 575 starting at
    // 348.
    constexpr double kFoot = 938, kMargin = 15, kPitch = 109;
    ui.innerFrame({24, top, 590, kFoot - top});
    return ui.rows({34, top + kMargin, 576, kFoot - top - 2 * kMargin}, kPitch);
}

void rankingRow(Scope& row, const GuildListRowRecord& entry) {
    row.icon("141.jpg");
    row.add<DigitNumber>(iconUrl("127.png"), entry.top).centredAt({56, 51});
    row.label(entry.name).fitted(220).at({112, 6});
    row.label(fmt::format("Lv {}", entry.lev), F18).fitted(90).at({340, 6});
    captioned(row, "会长", entry.playName, F21).fitted(315).at({112, 38});
    captioned(row, "公会活跃度  ", std::to_string(entry.exp), F21).fitted(315).at({112, 66});
}

void joinRow(Scope& row, const GuildListRowRecord& entry) {
    rankingRow(row, entry);
    // The id and the state are copied for the tap. The redraw in setUpdata replaces the button, so
    // its caption and its action change together.
    row.button(entry.shen ? "取消" : "加入").at({438, 25}).onTap([id = entry.id, applied = entry.shen] {
        applied ? guild().sendOutSociaty(id) : guild().sendInSociaty(id);
    });
}

}  // namespace

void sociatyTopUIView::build(Scope& ui) {
    subPanel(ui, "公会");
    rows_ = framedList(ui, 333).show(data.info, joinRow);
    ui.tabs("13.png", F8, "公会排名", 0, [](int) {}).at({48, 278});
}

void sociatyTopUIView::setUpdata(const std::string& guildID, bool applied) {
    const auto entry =
        std::find_if(data.info.begin(), data.info.end(), [&](const auto& each) { return each.id == guildID; });
    // The list may have been replaced since the request, so an id that is not in it is ignored.
    if (entry == data.info.end()) return;
    entry->shen = applied;
    if (rows_) rows_->show(data.info, joinRow);
}

void sociatyTopUIView1::build(Scope& ui) {
    subPanel(ui, "公会排行");
    framedList(ui, 278).show(data.info, rankingRow);
}

}  // namespace talvero
