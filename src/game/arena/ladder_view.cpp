/*
 * Shows the ladder and its rewards as two tabs of one screen. HighLadderHandler writes replies
 * into data or through the setters, which redraw only the part concerned; setSimpleContent()
 * rebuilds the page for the current tab. The ladder tab is drawn from data at once, while the
 * reward tab asks the server the first time and is filled when setRewards() calls back. The tab
 * and the rewards are members, so they survive a rebuild of the page.
 */
#include "game/arena/ladder_view.h"

#include <fmt/format.h>

#include "game/arena/ladder_handler.h"
#include "game/arena/ladder_rows.h"
#include "game/common/routes.h"
#include "game/common/top_bar.h"
#include "widgets/row_list.h"
#include "widgets/top_ui.h"

namespace talvero {
namespace {

constexpr Rect kList{33, 400, 573, 520};
constexpr double kRowPitch = 130;

/// The other players, in the order of the screen.
std::vector<LadderElement> listPlayers(const LadderRecord& ladder) {
    std::vector<LadderElement> rows;
    const auto append = [&](const std::vector<LadderRowRecord>& list, LadderElement::Kind kind) {
        for (const LadderRowRecord& other : list) rows.push_back({other, kind});
    };
    // The player's own row goes just before the belows, so that list has to stay last.
    append(ladder.teams, LadderElement::TYPE0);
    append(ladder.attacks, LadderElement::TYPE1);
    append(ladder.toFights, LadderElement::TYPE2);
    append(ladder.belows, LadderElement::TYPE3);
    return rows;
}

}  // namespace

void HightLadderUIView::setRewards(std::vector<LadderRewardRecord> rewards) {
    rewards_ = std::move(rewards);
    // On the ladder tab the list is only kept, and it is drawn when the player changes tabs.
    if (isBuilt() && curTabIndex == kRewardTab) setSimpleContent();
}

void HightLadderUIView::setPoints(int points) {
    data.selfInfo.curIntegrate = points;
    updateIntegrateShow();
}

void HightLadderUIView::setAttempts(LadderAttempts attempts) {
    // Assigns only the part of the record that LadderAttempts covers; the rank, the points and the
    // rest of it keep their values.
    static_cast<LadderAttempts&>(data.selfInfo) = attempts;
    updateIntegrateShow();
}

void HightLadderUIView::updateIntegrateShow() {
    // Without a strip the numbers wait in data; buildInfoStrip() calls this method as soon as it
    // has made one.
    if (!info_) return;
    const LadderSelfRecord& self = data.selfInfo;
    // The empty string padded to 18 is the gap between the two captions.
    info_->setText(curTabIndex == kRewardTab ? fmt::format("当前积分 {}", self.curIntegrate)
                                             : fmt::format("挑战次数 {}/{}{:18}当前排名 {}", self.curFightCounts,
                                                           self.maxFightCounts, "", self.sortRank));
}

void HightLadderUIView::build(Scope& ui) {
    topBar().hideBtns();
    ui.panel("天梯");
    ui.closeButton().onTap(closeFeature);
    ui.backButton().onTap([] { navigator().back(); });
    ui.tabs("13.png", F15, "天梯榜,领奖", curTabIndex, [this](int tab) {
          curTabIndex = tab;
          setSimpleContent();
      }).at({48, 278});
    ui.iconButton("214.png").at({558, 278}).onTap([] {
        shuoTip1("玩家根据排名获得相应的积分，用积分领取丰厚的奖励", "天梯玩法说明");
    });
    ui.innerFrame({24, 333, 590, 600});
    page_ = ui.group();
    setSimpleContent();
}

void HightLadderUIView::setSimpleContent() {
    page_->clear();
    if (curTabIndex == kLadderTab) return buildLadderTab(*page_);
    if (rewards_) return buildRewardTab(*page_);
    // The page stays empty until the reply reaches setRewards(), which comes back here with the
    // list present.
    HighLadderHandler::getInstance().sendOpenReward();
}

void HightLadderUIView::buildInfoStrip(Scope& page, double width) {
    page.icon("7.jpg").covering({33, 344, width, 52});
    info_ = page.label("").fitted(width - 40).at({52, 354});
    updateIntegrateShow();
}

void HightLadderUIView::buildLadderTab(Scope& page) {
    buildInfoStrip(page, 572);
    page.iconButton("69.png").at({240, 348}).onTap([] { HighLadderHandler::getInstance().sendOpenResumeUse(); });

    const std::vector<LadderElement> others = listPlayers(data);
    // With 14 others, 5 of them below, own is 9: row 9 is the player, and row 10 shows others[9],
    // the first of those below.
    const std::size_t own = others.size() - data.belows.size();
    // The builder keeps its own copy of the others but reads the player's record through this, so
    // the own row uses the values at the time it is built.
    RowList& list = page.rows(kList, kRowPitch).showRows(others.size() + 1, [=, this](Scope& row, std::size_t index) {
        if (index == own) return buildSelfRankElement(row, data.selfInfo);
        const LadderElement& element = others[index < own ? index : index - 1];
        buildLadderElement(row, element, [this, other = element.record] { showPlayerMenu(other); });
    });
    page.iconButton("4.png").at({412, 280}).onTap([&list, own] {
        // Brings the player's own row to the top: with own at 9 the content moves to -1170.
        list.setContentY(-kRowPitch * static_cast<double>(own));
    });
}

void HightLadderUIView::buildRewardTab(Scope& page) {
    buildInfoStrip(page, 425);
    // Asks for the points only; the reply rewrites the strip and leaves the reward rows as they
    // are.
    page.button("刷新").at({473, 343}).onTap([] { HighLadderHandler::getInstance().sendUpdateIntegrate(); });
    page.rows(kList, kRowPitch).show(*rewards_, buildLRewardElement);
}

// It leaves the rest of the screen usable, so it is no `ActionMenu`.
void HightLadderUIView::showPlayerMenu(const LadderRowRecord& other) {
    // The menu of an earlier tap goes first, so there is one at a time and playerMenu_ names the
    // one on screen.
    container().remove(playerMenu_.get());
    Scope& menu = container().group().frame({220, 226});
    playerMenu_ = menu;

    const auto entry = [&](std::string_view label, int y, Action action) {
        menu.button(label, "11.png").topCentreAt({110, y}).onTap([this, action = std::move(action)] {
            // Each entry takes the menu down before its own action runs.
            container().remove(playerMenu_.get());
            callIfSet(action);
        });
    };
    entry("留  言", 28, [name = other.name] { leaveMessage(name); });
    entry("邀请好友", 88, [id = other.playerID] { inviteFriend(id); });
    // With no action of its own, this entry just closes the menu.
    entry("取  消", 148, {});
}

}  // namespace talvero
