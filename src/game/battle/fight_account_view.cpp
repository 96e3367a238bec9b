/*
 * Shows the outcome of the fight that `FightView` holds. Every outcome gets the rows of the team;
 * a win adds stars and rewards, while a defeat adds buttons that depend on the kind of fight. The
 * button at the bottom passes the same context to `continueAfter`, which picks the screen or step
 * that follows. Nothing is copied from the record, so the page relies on `FightView` keeping it
 * until that button is tapped.
 */
#include "game/battle/fight_account_view.h"

#include <fmt/format.h>

#include "core/game_config.h"
#include "core/util.h"
#include "game/battle/fight_view.h"
#include "game/common/routes.h"
#include "game/common/top_bar.h"
#include "game/login/login_handler.h"
#include "widgets/alpha_controller.h"
#include "widgets/counters.h"

namespace talvero {
namespace {

constexpr Point kRewardTitle{46, 664};
constexpr Point kRewardArea{40, 706};
constexpr double kDropPitch = 120;

/// One creature of the line-up: its gain, and its level before and after.
void accountElement(Scope& row, const BattleTeamRow& creature, bool isSuccess) {
    const TextFormat& gainFormat = isSuccess ? F11 : F9;
    row.icon("43.png");
    row.creature(creature.urlID, creature.quality).at({10, 7});
    GTextField& gain = row.label(fmt::format("+{}", creature.obtainExp), gainFormat).fitted(140).at({128, 12});
    // The row holds what the controller returns, so the animation is tied to the row. On a defeat
    // the gain stays still.
    if (isSuccess) row.hold(AlphaController::addAlphaController(gain));
    row.label(fmt::format("LV{}", creature.oldLevel)).at({128, 44});
    // The arrow and the new level appear only when the level has changed.
    if (creature.curLevel == creature.oldLevel) return;
    row.icon("13.jpg").at({130, 80});
    row.hold(
        AlphaController::addAlphaController(row.label(std::to_string(creature.curLevel), gainFormat).at({160, 76})));
}

void showGain(Scope& ui, Point place, std::string_view picture, const std::string& text) {
    ui.icon(picture).centredAt(place);
    // The text is anchored by the middle of its left edge, so it starts 16 to the right of the
    // icon's centre, level with it, however far it has been fitted.
    ui.label(text, F8).fitted(160).anchoredAt({0, 0.5}, place + Point{16, 0});
}

void showRewards(Scope& ui, const BattleResult& result) {
    ui.label("获得奖励", F8).at(kRewardTitle);
    Scope& row = ui.group().at(kRewardArea + Point{10, 24});
    for (Point place; const ItemIconRecord& drop : result.drops) {
        Scope& tile = row.group().at(place);
        tile.item(drop);
        tile.icon("112.png").centredAt({20, 6});
        tile.label(std::to_string(drop.counts)).fitted(44).centredAt({20, 6});
        place.x += kDropPitch;
    }
    constexpr double kRowWidth = 536;
    // The row only ever shrinks: one 670 wide is scaled by 0.8, and one that fits keeps its size.
    if (row.width() > kRowWidth) row.setScale(kRowWidth / row.width());
    // More than three drops need the whole row, and the two lines move up beside the title.
    const bool crowded = result.drops.size() > 3;
    // A fourth tile would start at 40 + 10 + 3 * 120 = 410, right where the two lines stand at
    // 414.
    showGain(ui, crowded ? Point{214, 684} : Point{414, 758}, "233.png", fmt::format("银币  {}", result.dropMoney));
    showGain(ui, crowded ? Point{420, 684} : Point{414, 806}, "75.png", fmt::format("阅历  {}", result.dropExp));
}

void showAdvice(Scope& ui, BaseView* wayBack) {
    using namespace GameConfig;
    ui.label("提升战斗力推荐", F25).at(kRewardTitle + Point{0, 6});
    // The handlers copy `wayBack`, as the parameter is gone by the time of a tap, and pass it to
    // the screen they open.
    ui.button("调整阵型", "11.png").at({70, 722}).onTap([=] { openTeam(wayBack); });
    ui.button("古物吞噬", "11.png").at({245, 722}).onTap([=] { openItemDevour(TYPE_ANTIQUE, 0, wayBack); });
    ui.button("古籍吞噬", "11.png").at({420, 722}).onTap([=] { openItemDevour(TYPE_BOOK, 0, wayBack); });
    ui.button("唤灵").at({174, 786}).onTap([=] { openSummon(wayBack); });
    ui.button("培养").at({348, 786}).onTap([=] { openCultivation(0, wayBack); });
}

// Both kinds of tower fight lead back to the same hub, and a story fight offers nothing here. The
// switch has no default, so a new kind needs a case both here and in `continueAfter`.
void showDefeat(Scope& ui, const FightContext& context) {
    switch (context.isDuplicate) {
        case FightKind::Stage: return showAdvice(ui, &stageRoomsView());
        case FightKind::TowerPoint:
        case FightKind::TowerBoss: return showAdvice(ui, &towerHubView());
        case FightKind::Arena:
            ui.button("查看对手阵容", "3.png").at({210, 751}).onTap([id = context.enemyID] { showOpponentLineUp(id); });
            return;
        case FightKind::Story: return;
    }
}

// A stage and a tower point need to know whether the fight was won; the other kinds go on in the
// same way after a win or a defeat.
void continueAfter(const FightContext& context, bool isSuccess) {
    switch (context.isDuplicate) {
        case FightKind::Stage: return continueAfterStageFight(context.NPC_ID, isSuccess);
        case FightKind::Arena: return openLadder();
        case FightKind::Story: return LoginHandler::getInstance().sendGuideCompleteTalk();
        case FightKind::TowerPoint: return continueAfterTowerFight(isSuccess);
        case FightKind::TowerBoss: return continueAfterBossFight();
    }
}

}  // namespace

void FightAccountView::entered() {
    topBar().show(false);
    topBar().hideBtns();
    topBar().updateExpAndLifeOr(true);
    topBar().setActionExpBar();
    showExtraDrops();
}

void FightAccountView::build(Scope& ui) {
    const FightView& fight = FightView::getInstance();
    const BattleResult& result = fight.record.result;

    ui.panel("");
    ui.innerFrame({25, 278, 590, 588});
    ui.icon("41.png").at(kRewardArea);
    for (int i = 0; i < std::min<int>(std::ssize(result.team), kBattleSlots); ++i) {
        // The rows fill two columns from left to right: index 3 is in the second column and second
        // row, at (322, 414). The loop stops at `kBattleSlots` even if the record lists more
        // creatures.
        accountElement(ui.group().at({38 + 284 * (i % 2), 290 + 124 * (i / 2)}), result.team[i], result.isSuccess);
    }
    if (result.isSuccess) {
        ui.label("挑战胜利  评价", F8).anchoredAt({1, 0.5}, {312, 236});
        constexpr double kStarGap = 30;
        // A level above 3 draws no strip at all, and the rewards still follow.
        if (result.starLevel <= 3) ui.add<StarStrip>(iconUrl("28.png"), result.starLevel, kStarGap).at({332, 212});
        showRewards(ui, result);
    } else {
        ui.label("挑战失败", F8).centredAt({320, 236});
        showDefeat(ui, fight.context);
    }
    // Capturing by reference works because `fight` and `result` refer to the singleton and its
    // record, not to locals of this method. A local copy would be gone by the time of the tap.
    ui.iconButton("44.png").at({274, 864}).onTap([&] { continueAfter(fight.context, result.isSuccess); });
}

}  // namespace talvero
