/*
 * Builds the three-tab guild screen and matches the server's answers to the tab on show. selectTab
 * empties the page, lays out the new tab's fixed parts and sends its request. Members and shop
 * come back through the updata methods, which store the record and then fill the rows if they
 * exist. The information tab's answer instead makes the handler replace data and set this view as
 * current again.
 */
#include "game/guild/details_view.h"

#include <fmt/format.h>

#include "game/common/routes.h"
#include "game/common/top_bar.h"
#include "game/guild/details_panel.h"
#include "game/guild/guild_handler.h"
#include "game/guild/guild_shop.h"
#include "game/guild/members.h"
#include "widgets/row_list.h"
#include "widgets/top_ui.h"

namespace talvero {
namespace {

constexpr double kRowPitch = 129;

constexpr std::string_view kGuildHelp =
    "积攒活跃度可提升公会等级。\n"
    "进行公会捐献可提升获得活跃度和个人贡献值，可以使用个人贡献值从公会商城兑换稀有道具。\n"
    "公会职位介绍：\n";
constexpr std::string_view kPositionHelp =
    "1.会长：可使用公会所有功能包括，会长转让、升级成员、解散公会、编辑公告、申请管理。\n"
    "2.元老：可使用申请管理。\n"
    "3.成员：可使用公会基本功能。\n"
    "4.公会基本功能，所有成员都可使用：公会任务、公会捐献、公会聊天、编辑签名。";

struct Function {
    std::string_view label;
    void (*action)();
};
// The lambdas capture nothing, so they convert to plain function pointers and the table can be
// constexpr. Its order is the order of the buttons on the screen.
constexpr Function kFunctions[] = {
    {"个人信息", [] { guild().sendSeePlayerInfo(); }},
    {"公会任务", [] { guild().sendSociatyTask(); }},
    {"公会捐献", [] { guild().sendSeeJuan(); }},
    {"申请管理", [] { guild().sendOpenShen(); }},
    {"公会聊天", [] { openGuildChat(&homeView()); }},
    {"排行榜", [] { guild().sendSociatyTop(sociatyHandler::kRanking); }},
};

void helpButton(Scope& page, const char* title, std::string text) {
    page.iconButton("214.png").at({556, 278}).onTap([title, text = std::move(text)] { shuoTip1(text, title); });
}

}  // namespace

void sociatyDetailsUIView::build(Scope& ui) {
    ui.panel("公会");
    ui.closeButton().onTap(closeFeature);
    ui.innerFrame({24, 333, 590, 605});
    ui.tabs("18.png", F8, "公会,成员,商城", GONGHUI, [this](int tab) { selectTab(tab); }).at({48, 278});
    page_ = ui.group();
    layOutInformation(*page_);

    // Only build adds this panel. Returning to the tab through selectTab lays out the buttons
    // alone and asks for a fresh guild record.
    ScrollController& scroll = page_->add<ScrollController>(Rect{34, 346, 576, 455});
    scroll.content().add<sociatyDetailsData>(data, [this](const std::string& announcement) {
        // Kept because the server's answer is handled without a text; keepAnnouncement puts it
        // into data once accepted.
        sentAnnouncement_ = announcement;
        guild().sendXiuGao(announcement);
    });
    scroll.setScrollContainerH(sociatyDetailsData::kHeight);
}

// A tab's content comes with the answer to its request.
void sociatyDetailsUIView::selectTab(int tab) {
    // The old widgets must go before the new tab is laid out, and the layout comes before the
    // request so that the rows are there to be filled.
    page_->clear();
    switch (tab) {
        case GONGHUI: layOutInformation(*page_); return guild().sendSociatyCreateIs();
        case CHENGYUAN: layOutMembers(*page_); return guild().sendSeeCheng();
        case SHANGCHENG: layOutShop(*page_); return guild().sendSociatyShop();
    }
}

void sociatyDetailsUIView::layOutInformation(Scope& page) {
    helpButton(page, "公会", fmt::format("{}{}", kGuildHelp, kPositionHelp));
    for (int place = 0; const auto& [label, action] : kFunctions) {
        page.button(label, "32.png").at({58 + place % 3 * 186, 810 + place / 3 * 58}).onTap(action);
        ++place;
    }
}

void sociatyDetailsUIView::layOutMembers(Scope& page) {
    helpButton(page, "成员职位分类", std::string(kPositionHelp));
    memberRows_ = page.rows({34, 352, 576, 565}, kRowPitch);
}

void sociatyDetailsUIView::layOutShop(Scope& page) {
    page.icon("151.jpg").at({34, 352});
    balance_ = page.label("").at({96, 363});
    shopRows_ = page.rows({34, 412, 576, 505}, kRowPitch);
}

void sociatyDetailsUIView::updataChengYuan(GuildMemberListRecord members) {
    ChengData = std::move(members);
    if (!memberRows_) return;
    memberRows_->show(ChengData.info, [this](Scope& row, const GuildMemberRecord& member) {
        row.add<chengYuanData>(member).onTap([this, member] {
            // The member was copied when the row was built, but the other three values are read
            // from ChengData at the tap.
            chengYuanTip::getInstance().show({member, ChengData.jiang, ChengData.laoDa, ChengData.chuMing});
        });
    });
}

void sociatyDetailsUIView::clearChengYuan() {
    if (memberRows_) memberRows_->showRows(0, {});
}

void sociatyDetailsUIView::updataGongShang(GuildShopRecord shop) {
    ShopData = std::move(shop);
    // Runs before the check for rows, since the balance label has a check of its own.
    updateContribute(ShopData.GongXian);
    if (!shopRows_) return;
    shopRows_->show(ShopData.info, [this](Scope& row, const GuildShopItemRecord& item) {
        // The balance is read at the tap, so the dialog counts with what is left after earlier
        // purchases.
        row.add<sociatyShopData>(item, [this, item] { sociatyBuyTip::getInstance().offer(item, ShopData.GongXian); });
    });
}

// Also called with the answer to a purchase, which brings a new balance but no new list.
void sociatyDetailsUIView::updateContribute(int balance) {
    ShopData.GongXian = balance;
    if (balance_) balance_->setText(fmt::format("我的贡献值 {}", balance));
}

void sociatyDetailsUIView::keepAnnouncement() {
    // The exchange empties sentAnnouncement_, so a text is used once; with nothing pending, data
    // stays as it is.
    if (auto accepted = std::exchange(sentAnnouncement_, std::nullopt)) data.Descrption = std::move(*accepted);
}

}  // namespace talvero
