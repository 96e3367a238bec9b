/*
 * Draws the rows of the member list and the dialog that opens for one member. The dialog's buttons
 * depend on the rights stored in its record, and most requests go out with that record's id.
 * Writing a message opens a second dialog on top, and `composing_` ties the closing of the two
 * together.
 */
#include "game/guild/members.h"

#include <fmt/format.h>

#include "core/util.h"
#include "game/common/routes.h"
#include "game/guild/details_view.h"
#include "game/guild/guild_handler.h"
#include "game/social/mail_tip.h"

namespace talvero {

chengYuanData::chengYuanData(const GuildMemberRecord& member) {
    icon(member.my ? "140.jpg" : "139.jpg");
    label(member.name).fitted(160).at({18, 12});
    label(fmt::format("阅历 Lv{}", member.rank)).fitted(135).at({182, 12});
    label(fmt::format("战斗力 {}", member.zhan)).fitted(230).at({324, 12});
    label(member.post, F18).fitted(160).at({18, 46});
    label(fmt::format("贡献 {}", member.gong)).fitted(135).at({182, 46});
    label("最后上线  " + member.time).fitted(230).at({324, 46});
    label(Util::shortened(member.desc, 20, 20, "..."), F25).fitted(536).at({18, 80});
}

void chengYuanTip::build(Scope& ui) {
    // The order here is the order on screen. Entries made with `closeAnd` close the dialog first;
    // the two changes of post and the message do not close it here.
    const struct {
        std::string_view label;
        bool offered;
        Action action;
    } entries[] = {
        {"留言", true, [this] { compose(); }},
        {"升为长老", data.mayAppoint, [this] { guild().sendSetPost(data.id, sociatyDetailsUIView::OLDER); }},
        {"阵容", true, closeAnd(showOpponentLineUp)},
        {"转让会长", data.mayHandOver, closeAnd([](const std::string& id) { guild().sendMyGivePost(id); })},
        {"除名", data.mayExpel, closeAnd([](const std::string& id) { guild().sendOutCheng(id); })},
        {"降职", data.mayAppoint, [this] { guild().sendSetPost(data.id, sociatyDetailsUIView::CLANDER); }},
        {"加为好友", data.friend_, closeAnd(inviteFriend)},
    };

    ui.frame({544, 450});
    ui.label(data.name, F7).fitted(460).topCentreAt({272, 26});
    for (int place = 0; const auto& [label, offered, action] : entries) {
        if (!offered) continue;
        // `place` counts only the offered entries, so a missing right leaves no gap. The third
        // button shown has place 2 and lands at x 42, y 156.
        ui.button(label, "3.png").at({42 + place % 2 * 240, 88 + place / 2 * 68}).onTap(action);
        ++place;
    }
    ui.button("关闭").centredAt({272, 396}).onTap([this] { close(); });
}

void chengYuanTip::compose() {
    leaveMessage(data.name, [this] { close(); });
    // From here on, closing this dialog also closes the compose dialog.
    composing_ = true;
}

void chengYuanTip::closed() {
    // The flag is cleared before the other dialog closes. If that close calls back into this one,
    // a second pass finds false and stops.
    if (std::exchange(composing_, false)) MailTip::getInstance().close();
}

Action chengYuanTip::closeAnd(void (*request)(const std::string&)) {
    return [this, request] {
        // The id can still be read after closing, because `data` belongs to the dialog object and
        // not to the content built for it.
        close();
        request(data.id);
    };
}

}  // namespace talvero
