/*
 * Draws the guild's applicants from data, which the handler fills before it makes the view
 * current, and sends the player's decisions. A tap on a row opens shenQingTip for that applicant,
 * while the ticked boxes feed the two batch buttons. Neither path removes a row itself: the
 * server's answer makes the handler call clearShenQing and ask for the list again.
 */
#include "game/guild/applications_view.h"

#include <fmt/format.h>

#include "game/common/routes.h"
#include "game/guild/guild_handler.h"
#include "protocol/id_list.h"
#include "widgets/top_ui.h"

namespace talvero {

void shenQingUIView::build(Scope& ui) {
    subPanel(ui, "申请管理");
    ui.innerFrame({24, 333, 590, 535});
    ui.tabs("13.png", F8, "入会申请", 0, [](int) {}).at({48, 278});

    // The view is a singleton, so ticks left from an earlier list must go before the first
    // applicant is preselected.
    ticks_.clear();
    if (!data.info.empty()) ticks_.set(data.info.front().id, true);
    rows_ = ui.rows({34, 348, 576, 505}, 109).show(data.info, std::bind_front(&shenQingUIView::buildRow, this));

    ui.button("重置勾选", "32.png").at({58, 882}).onTap([this] { ticks_.clear(); });
    ui.button("批量同意", "32.png").at({244, 882}).onTap([this] { confirmBatch(Verdict::Accept); });
    ui.button("批量拒绝", "32.png").at({430, 882}).onTap([this] { confirmBatch(Verdict::Refuse); });
}

void shenQingUIView::buildRow(Scope& row, const GuildApplicantRecord& applicant) {
    Scope& card = row.group().onTap([applicant] { shenQingTip::getInstance().ask(applicant); });
    card.icon("147.jpg");
    card.label(applicant.name, F8).fitted(380).at({92, 12});
    captioned(card, "阅历 ", fmt::format("Lv{}", applicant.rank)).fitted(160).at({92, 58});
    captioned(card, "天梯排名", std::to_string(applicant.Pvpscore)).fitted(215).at({260, 58});
    ticks_.box(row, applicant.id, "49.jpg").at({490, 26});
}

// Empties the screen while a new list is on its way; data keeps the old records until then. rows_
// is null before the first build.
void shenQingUIView::clearShenQing() {
    ticks_.clear();
    if (rows_) rows_->showRows(0, {});
}

void shenQingUIView::confirmBatch(Verdict verdict) const {
    // The ids are collected once and copied into the button's handler, so the number in the dialog
    // is also the number sent.
    const std::vector<std::string> okArr = ticks_.among(idsOf(data.info, &GuildApplicantRecord::id));
    const bool accept = verdict == Verdict::Accept;
    const std::string verb = accept ? "同意" : "拒绝";
    showDialog(
        {.desp = brown(fmt::format("{}以上<font color='#eb6100'>{}</font>位玩家加入您的公会", verb, okArr.size())),
         .leftBtnText = verb,
         .leftCHandler = [=] { accept ? guild().sendDuoShenOk(okArr) : guild().sendDuoShenNo(okArr); },
         .rightBtnText = "取消",
         .topWidth = 344});
}

void shenQingTip::ask(const GuildApplicantRecord& applicant) {
    // The handlers run after ask has returned, so they hold a copy of the id instead of the
    // reference.
    const std::string id = applicant.id;
    const auto viewLineUp = [this, id] {
        close();
        showOpponentLineUp(id);
    };
    show(applicant.name,
         {{"阵容", viewLineUp},
          {"同意", [id] { guild().sendOneShenOk(id); }},
          {"拒绝", [id] { guild().sendOneShenNo(id); }},
          {"关闭"}},
         {354, 350}, "希望加入您的公会");
}

}  // namespace talvero
