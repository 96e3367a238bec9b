/*
 * Runs the tower's hub, a panel with three tabs that share one page group. Incoming records are
 * stored whether or not the hub is on display, and the page is redrawn only if it shows the tab
 * concerned. The tower and exchange tabs are drawn at once from what is stored, while the boss tab
 * asks for a new list each time and is drawn when that arrives. Every redraw goes through
 * `blankPage`, which needs the group that `build` creates.
 */
#include "game/tower/tower_view.h"

#include <fmt/format.h>

#include "game/common/pack_store.h"
#include "game/common/top_bar.h"
#include "game/tower/boss_rows.h"
#include "game/tower/stone_exchange.h"
#include "game/tower/tower_handler.h"
#include "widgets/row_list.h"
#include "widgets/top_ui.h"

namespace talvero {
namespace {

constexpr int kPurpleStoneCode = 10020005, kBlueStoneCode = 10020006;

constexpr Point kHeader{35, 340};
constexpr Rect kList{36, 399, 570, 509};
constexpr double kRowPitch = 129;

/// By tab.
constexpr std::string_view kHelp[] = {
    "挑战通天塔可获得丰厚的奖励。塔内会乱入强大的世界BOSS，需要与其他玩家共同讨伐，在限定时间内将其击杀可获得特殊奖励，"
    "造成的伤害越多，奖励越丰厚。通天塔排行每周一更新，前20名可额外获得星石奖励。",
    "玩家可共同挑战通天塔内乱入的boss,玩家对boss造成的伤害越多,获得的奖励就越丰厚.",
    "使用星石可兑换稀有道具,星石分为蓝紫两种品质,讨伐乱入BOSS和刷塔都有机会获得星石.",
};

// Goes home when `back()` returns false.
void leave() {
    if (!navigator().back()) goHome();
}

}  // namespace

void TowerUIView::open(BaseView* wayBack, TowerTab tab) {
    // Remembered before the data check, so that the right tab comes up even when the hub opens
    // only after the reply. In that case `wayBack` goes unused: the handler takes the view then on
    // display.
    curTabIndex = tab;
    if (hasData_) return navigator().setCurrentView(*this, wayBack);
    TowerHandler::getInstance().sendOpenTower();
}

void TowerUIView::getData(TowerViewReply reply) {
    // From here on `open` shows the hub straight away instead of sending a request.
    hasData_ = true;
    towerUpdata(reply.info);
    getExchange(std::move(reply.exchange));
}

void TowerUIView::towerUpdata(const TowerInfoRecord& info) {
    TowerInfo = info;
    if (shows(MAIN_TYPE_TOWER)) buildTowerTab(blankPage());
}

void TowerUIView::getBossData(BossListReply list) {
    bosses_ = std::move(list);
    // The arrival time is kept beside the list, because each row is built with both.
    bossesReceivedAt_ = timers().now();
    if (shows(MAIN_TYPE_BOSS)) buildBossTab(blankPage());
}

void TowerUIView::getExchange(StoneExchangeList list) {
    ExchangeInfo = std::move(list.rows);
    stones_ = list.stones;
    if (shows(MAIN_TYPE_EXCHANGE)) buildExchangeTab(blankPage());
}

void TowerUIView::numUpdata(StoneCounts stones) {
    stones_ = stones;
    // The two counters belong to the exchange page, so they are touched only while it is on
    // display. Setting their text spares a rebuild of the list; on other tabs the stored counts
    // wait for the next `buildExchangeTab`.
    if (!shows(MAIN_TYPE_EXCHANGE)) return;
    blueCount_->setText(std::to_string(stones_.lan));
    purpleCount_->setText(std::to_string(stones_.zi));
}

void TowerUIView::entered() {
    topBar().hideBtns();
    // Stones won elsewhere reach only the item store.
    const PackStore& store = PackStore::getInstance();
    // A null result leaves that count as it was. `lan` is the blue stone and `zi` the purple one.
    if (const ItemRecord* blue = store.itemOfCode(kBlueStoneCode)) stones_.lan = blue->counts;
    if (const ItemRecord* purple = store.itemOfCode(kPurpleStoneCode)) stones_.zi = purple->counts;
}

void TowerUIView::build(Scope& ui) {
    ui.panel("通天塔");
    ui.closeButton().onTap(leave);
    // The tab's index is cast straight to `TowerTab` and also picks the help text, so the
    // captions, the enum and `kHelp` must keep the same order.
    GTabButton& tabs = ui.tabs("18.png", F9, "通天塔,BOSS战,兑换", curTabIndex, [this](int tab) {
        curTabIndex = static_cast<TowerTab>(tab);
        showTab();
    });
    tabs.at({48, 278}).setTipNumber(static_cast<int>(bosses_.rows.size()), {190, -10});
    ui.iconButton("214.png").at({558, 278}).onTap([this] { shuoTip(kHelp[curTabIndex]); });
    ui.innerFrame({24, 330, 590, 600});
    // Must come before `showTab`, which clears this group and draws into it.
    page_ = ui.group();
    showTab();
}

void TowerUIView::showTab() {
    Scope& page = blankPage();
    switch (curTabIndex) {
        case MAIN_TYPE_TOWER: return buildTowerTab(page);
        // The page stays blank until the list arrives. If the player has changed tabs by then,
        // `getBossData` stores the list without drawing it.
        case MAIN_TYPE_BOSS: return TowerHandler::getInstance().sendTowerBoss();
        case MAIN_TYPE_EXCHANGE: return buildExchangeTab(page);
    }
}

Scope& TowerUIView::blankPage() {
    page_->clear();
    return *page_;
}

void TowerUIView::buildTowerTab(Scope& page) {
    const TowerInfoRecord& info = TowerInfo;
    page.icon("159.png").at({23, 330});
    page.label(fmt::format("{} - {}", info.BestLayer, info.BestNpc)).fitted(110).at({330, 355});
    page.label(std::to_string(info.Allstar)).fitted(110).at({480, 355});
    page.label(fmt::format("{} / {}", info.Curnum, info.MaxNum)).fitted(50).at({555, 715});
    page.label(fmt::format("根据以往成绩，可以自动挑战至{}层", info.autoCeng), F23).fitted(322).at({106, 779});
    page.label("自动挑战可以获得奖励和触发BOSS", F23).at({106, 802});

    page.button("排行榜", "32.png").at({45, 345}).onTap([this] {
        blankPage();
        TowerHandler::getInstance().sendTowerTop();
    });
    page.button("自动战斗", "11.png").at({431, 774}).onTap([] { TowerHandler::getInstance().sendAutoFight(); });
    page.button("进入通天塔", "11.png", F9).topCentreAt({320, 856}).onTap([] {
        TowerHandler::getInstance().GotoTowerRoom();
    });
}

void TowerUIView::buildBossTab(Scope& page) {
    const TowerBossCountsRecord& counts = bosses_.counts;
    page.icon("124.jpg").at(kHeader);
    page.label(fmt::format("今日已讨伐BOSS {} / {}", counts.Curbossnum, counts.Maxbossnum)).fitted(290).at({63, 350});
    page.label(fmt::format("特殊BOSS {} / {}", counts.Cursuperbossnum, counts.Maxsuperbossnum))
        .fitted(230)
        .at({360, 350});
    if (bosses_.rows.empty()) page.label("     尚未有玩家发现BOSS\n挑战通天塔有机会发现BOSS", F44).at({100, 400});
    page.rows(kList, kRowPitch).show(bosses_.rows, [this](Scope& row, const TowerBossListRecord& boss) {
        buildBOSSData(row, boss, bossesReceivedAt_);
    });
}

void TowerUIView::buildExchangeTab(Scope& page) {
    page.icon("128.jpg").at(kHeader);
    // Both references are taken anew on each build, since clearing the page discards the earlier
    // labels.
    purpleCount_ = page.label(std::to_string(stones_.zi)).fitted(100).at({230, 350});
    blueCount_ = page.label(std::to_string(stones_.lan)).at({380, 350});
    page.rows(kList, kRowPitch).show(ExchangeInfo, buildExchangeData);
}

}  // namespace talvero
