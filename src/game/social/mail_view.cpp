/*
 * Keeps the mailbox as one list per tab and shows one of them as rows, with unread badges on the
 * tabs and the delete buttons below. getData() replaces all lists and updataData() a single one;
 * both store the mail even while the screen is not built, and otherwise redraw through showTab().
 * A tap on a row's button goes to act(), which accepts, claims or opens the mail by its subtype.
 * In delete mode the rows carry tick boxes in place of that button.
 */
#include "game/social/mail_view.h"

#include "game/common/top_bar.h"
#include "game/social/award_mail_tip.h"
#include "game/social/friend_handler.h"
#include "game/social/mail_handler.h"
#include "game/social/mail_tip.h"
#include "game/social/message_text.h"
#include "game/social/new_mail_btn.h"
#include "protocol/id_list.h"

namespace talvero {
namespace {

constexpr Point kTabsAt{48, 278};
constexpr double kTabWidth = 109, kRowPitch = 129, kPreviewWidth = 380;

// Award and friend mails have no case here, since buttonLabel() and act() deal with them before
// they call this.
MailTip::Mode modeOf(const MailRecord& mail) {
    switch (mail.suntype) {
        case MailSubType::TYPE_SYS_NOTE: return MailTip::Mode::Read;
        case MailSubType::TYPE_PVP: return MailTip::Mode::Ladder;
        case MailSubType::TYPE_FIGHTITEM: return MailTip::Mode::StrikeBack;
        case MailSubType::TYPE_PLAYER_NOTE: return MailTip::Mode::Reply;
        default: return MailTip::Mode::Unknown;
    }
}

std::string_view buttonLabel(const MailRecord& mail) {
    if (mail.suntype == MailSubType::TYPE_SYSTEMAWARD) return "领取";
    if (mail.suntype == MailSubType::TYPE_FRIEND) return "同意";
    return MailTip::labelOf(modeOf(mail));
}

}  // namespace

void MailView::entered() {
    topBar().hideBtns();
    ticks_.clear();
    // Visiting the mailbox takes the marker off the home screen.
    NewMailBtn::getInstance().setNew(ISNONE);
}

// The rows wait for this visit's mailbox.
void MailView::build(Scope& ui) {
    ui.panel("邮件");
    ui.closeButton().onTap(closeFeature);
    ui.innerFrame({24, 333, 590, 548});
    tabs_ = ui.tabs("18.png", F15, "系统,领奖,留言", curTabIndex, [this](int tab) { showTab(tab); }).at(kTabsAt);
    list_ = ui.rows({33, 345, 573, 525}, kRowPitch);
    badges_ = ui.group().at(kTabsAt);
    buttons_ = ui.group().at({320, 890});
    setDeleting(false);
}

void MailView::getData(std::vector<MailRecord> mails) {
    mails_ = {};
    for (MailRecord& mail : mails) {
        // A type outside 0 to 2 has no tab and would index past the array, so such mail is left
        // out. Within a tab the order of arrival is kept.
        if (mail.type >= 0 && mail.type < kTabs) mails_[mail.type].push_back(std::move(mail));
    }
    if (isBuilt()) showTab(curTabIndex);
}

void MailView::updataData(std::vector<MailRecord> mails, int tab) {
    if (tab < 0 || tab >= kTabs) return;
    mails_[tab] = std::move(mails);
    if (isBuilt()) showTab(tab);
}

void MailView::showTab(int tab) {
    MailTip::getInstance().close();
    MailTip1::getInstance().close();
    // exchange() returns the former tab, so the list jumps to the top on a real change of tab and
    // not when the same tab is sent again.
    if (std::exchange(curTabIndex, tab) != tab) list_->toTop();
    tabs_->setSelect(tab);
    // Ticks belong to the list that was on screen, so they and the delete mode end whenever a tab
    // is shown.
    ticks_.clear();
    setDeleting(false);
    list_->show(mails_[tab], [this](Scope& row, const MailRecord& mail) { buildRow(row, mail); });
    updataTxt();
}

void MailView::buildRow(Scope& row, const MailRecord& mail) {
    row.icon("225.png");
    row.label(onOneLine(mail.name)).fitted(210).at({18, 12});
    row.label(mail.time).fitted(180).topRightAt({414, 12});
    row.label(abridged("", onOneLine(mail.content), F9, kPreviewWidth, 2)).wrapped(kPreviewWidth).at({18, 50});
    if (deleting_) {
        ticks_.box(row, mail.id);
    } else {
        // The button holds its own copy of the mail, because mails_ may be replaced while the row
        // is still there.
        row.button(buttonLabel(mail)).at({432, 36}).onTap([this, mail] { act(mail); });
    }
}

void MailView::updataTxt() {
    badges_->clear();
    for (int tab = 0; tab < kTabs; ++tab) {
        const auto unread = std::count_if(mails_[tab].begin(), mails_[tab].end(), std::mem_fn(&MailRecord::unread));
        // A badge sits 76 into its tab of width 109: for tab 1 that is 109 * 1 + 76 = 185 from the
        // left edge of the group.
        badges_->group().setTipNumber(static_cast<int>(unread), {kTabWidth * tab + 76, -12});
    }
}

void MailView::setDeleting(bool deleting) {
    // Has to be set before refresh(), since buildRow() reads it to choose between tick box and
    // button.
    deleting_ = deleting;
    list_->refresh();
    buttons_->clear();
    // x counts from the group's place at 320, so -110 and 110 put the two buttons at 210 and 430.
    const auto add = [this](std::string_view label, double x, Action action) {
        buttons_->button(label, "39.png", F9).topCentreAt({x, 0}).onTap(std::move(action));
    };
    if (!deleting) return add("删除", 0, [this] { setDeleting(true); });
    add("删除", -110, [this] { deleteTicked(); });
    add("重置", 110, [this] { ticks_.clear(); });
}

// The rows, and the delete mode, stay until the server sends the tab again.
void MailView::deleteTicked() {
    const std::vector<std::string> ids = ticks_.among(idsOf(mails_[curTabIndex], &MailRecord::id));
    // With nothing ticked there is no request, and the button just leaves the delete mode.
    ids.empty() ? setDeleting(false) : MailHandler::getInstance().sendDelMail(ids);
}

void MailView::act(const MailRecord& mail) {
    // A request from a friend is accepted straight from the row, with no dialog, and is not marked
    // as read here.
    if (mail.suntype == MailSubType::TYPE_FRIEND) return FriendHandler::getInstance().SendOKInvite(mail.id);
    markRead(mail.id);
    if (mail.suntype == MailSubType::TYPE_SYSTEMAWARD) return MailTip1::getInstance().show(mail);
    MailTip::getInstance().show({mail.name, mail.content}, modeOf(mail));
}

void MailView::markRead(const std::string& id) {
    for (MailRecord& mail : mails_[curTabIndex]) {
        // Mail that is already read is passed over, so opening it again sends nothing to the
        // server.
        if (mail.id != id || !mail.unread()) continue;
        // Changed locally at once, because the answer to CMD_MAIL_VIEW updates nothing; the
        // recount below depends on it.
        mail.state = 1;
        MailHandler::getInstance().sendViewed(id);
    }
    updataTxt();
}

}  // namespace talvero
