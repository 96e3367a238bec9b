/*
 * Shows one boss event and lets the player challenge it. getData() splits a reply into the event,
 * the player's own ranking row and the others, and notes the arrival time from which both
 * countdowns are later worked out. build() draws from these fields, so the data has to be set
 * before the screen opens. The challenge button depends on the fight state and the cool-down, and
 * is replaced on its own when the cool-down ends.
 */
#include "game/tower/boss_view.h"

#include <fmt/format.h>

#include "core/util.h"
#include "game/battle/banners.h"
#include "game/common/top_bar.h"
#include "game/common/walk_actors.h"
#include "game/tower/boss_rows.h"
#include "game/tower/tower_handler.h"
#include "game/tower/tower_view.h"
#include "widgets/progress_bar.h"
#include "widgets/row_list.h"
#include "widgets/top_ui.h"

namespace talvero {
namespace {

GProgressBar& addLifeBar(Scope& ui, const BossState& boss) {
    // Negative life shows as 0, and a maximum below 1 counts as 1 so that the division holds: 250
    // of 1000 fills 0.25.
    const int life = std::max(boss.Curhp, 0);
    const double filled = life > 0 ? 1.0 * life / std::max(boss.MaxHp, 1) : 0;
    return ui.add<GProgressBar>(BarStyle{.frameSize = {300, 21}, .fill = {3, 3, 295, 15}})
        .setPercentBar({.ratio = filled, .text = fmt::format("{} / {}", life, boss.MaxHp)});
}

void buildOwnDamage(Scope& ui, const TowerDamageRecord& own) {
    ui.icon("127.jpg").at({28, 592});
    ui.add<DigitNumber>(iconUrl("127.png"), own.top).topCentreAt({88, 612});
    ui.label(fmt::format("您对该BOSS造成总伤害{}", own.Allhp)).at({153, 605});
    ui.label(fmt::format("最后一次造成的伤害{}", own.Lasthp)).fitted(300).at({153, 645});
    // Whole minutes, but at least 1: 30 seconds read as 1, 150 as 2.
    ui.label(fmt::format("{}分钟前", std::max(own.lastTimeLeave / 60, 1))).fitted(140).at({460, 645});
}

}  // namespace

void BossTowerUIView::getData(BossEventReply reply) {
    ObjInfo = std::move(reply.event);
    receivedAt_ = timers().now();
    // Both are emptied first: the new ranking may lack the player, and rows of the previous event
    // would otherwise stay.
    own_.reset();
    others_.clear();
    for (TowerDamageRecord& fighter : reply.ranking) {
        if (fighter.name == player().name) {
            own_ = std::move(fighter);
        } else {
            others_.push_back(std::move(fighter));
        }
    }
}

void BossTowerUIView::updataUI() {
    // Stored even while the screen is not built, so that the next build() starts without a
    // cool-down. The label and the button are made by build(), hence the check below.
    ObjInfo.coldtimeLeave = 0;
    if (!isBuilt()) return;
    coolDown_->start(0);
    buildChallengeButton();
}

void BossTowerUIView::build(Scope& ui) {
    topBar().hideBtns();
    ui.panel("BOSS讨伐战");
    ui.closeButton().onTap(closeFeature);
    ui.backButton().onTap([] { navigator().setCurrentView(TowerUIView::getInstance()); });
    ui.innerFrame({24, 278, 590, 650});
    buildBosses(ui);
    buildTickets(ui);
    // Must come before the button, which asks coolDown_ how many seconds are left.
    buildCoolDown(ui);
    buildChallengeButton();
    buildRanking(ui);
    // Reading the flag also clears it, so a rebuild does not announce the boss again.
    if (std::exchange(isNewBoss, false)) FightBossUI::getInstance().init({}, iconUrl("68.png"), true);
}

void BossTowerUIView::buildBosses(Scope& ui) const {
    Scope& scene = ui.group().at({30, 286});
    scene.setClip(Rect{5, 0, 575, 226});
    scene.icon("125.jpg");
    scene.icon("138.png").at({3, 159});
    scene.add<Role>(RolePojo{215, 156, roleUrl(ObjInfo.boss2.Picture), 0.58});
    scene.add<Role>(RolePojo{85, 156, roleUrl(ObjInfo.boss1.Picture), 0.44});
    scene.icon("152.png").at({330, 43});

    addLifeBar(ui, ObjInfo.boss2).at({35, 286});
    addLifeBar(ui, ObjInfo.boss1).at({35, 445});
    ui.label(ObjInfo.boss2.Bossname, F1).fitted(240).topCentreAt({480, 290});
    ui.label(ObjInfo.boss1.Bossname, F1).fitted(240).topCentreAt({480, 360});
    CountdownLabel& timeLeft = ui.add<CountdownLabel>(F35, bossClock);
    timeLeft.start(secondsLeft(ObjInfo.TimeLeave, receivedAt_)).fitted(88).at({515, 477});
}

void BossTowerUIView::buildTickets(Scope& ui) const {
    const bool tooFew = ObjInfo.havenum < ObjInfo.CostFight;
    // With 1 ticket held and 3 needed, the text becomes "3 / 1" and the 1 is red.
    const std::string held =
        tooFew ? fmt::format("<font color='#ff0000'>{}</font>", ObjInfo.havenum) : std::to_string(ObjInfo.havenum);
    ui.icon("131.jpg").at({31, 513});
    ui.markup(fmt::format("{} / {}", ObjInfo.CostFight, held)).at({208, 533});
}

void BossTowerUIView::buildCoolDown(Scope& ui) {
    const int seconds = secondsLeft(ObjInfo.coldtimeLeave, receivedAt_);
    Scope& clock = ui.group().shown(seconds > 0);
    clock.label("CD时间").at({345, 523});
    // At zero the clock hides and the button changes from removing the cool-down to challenging.
    coolDown_ = clock.add<CountdownLabel>(F11, bossClock).topCentreAt({387, 550}).start(seconds, [this, &clock] {
        clock.setVisible(false);
        buildChallengeButton();
    });
}

void BossTowerUIView::buildChallengeButton() {
    Scope& ui = container();
    ui.remove(challengeBtn_.get());
    if (!ObjInfo.isCanFight) {
        challengeBtn_ = ui.button("已击杀", "27s.png", F24);
    } else if (coolDown_->secondsLeft() > 0) {
        challengeBtn_ = ui.button("移除CD").onTap([id = eventID()] { TowerHandler::getInstance().sendChallenge(id); });
    } else {
        challengeBtn_ = ui.button("挑战").onTap([this] { confirmChallenge(); });
    }
    challengeBtn_->at({480, 530});
}

void BossTowerUIView::buildRanking(Scope& ui) const {
    // The player's own row takes the top of the area, so the list starts at 688 instead of 593 and
    // is 225 high instead of 317; both end near 910.
    if (own_) buildOwnDamage(ui, *own_);
    ui.rows(own_ ? Rect{34, 688, 570, 225} : Rect{34, 593, 570, 317}, 95).show(others_, buildBossTowerData);
}

void BossTowerUIView::confirmChallenge() const {
    const std::string& boss = ObjInfo.boss2.Bossname;
    const std::string question =
        fmt::format("确认消耗{}张BOSS讨伐劵对{}发起挑战么", ObjInfo.vigour, escapeMarkup(boss));
    TopUI& dialog = showDialog({.title = boss + "BOSS讨伐战",
                                .desp = brown(question, 24),
                                .leftBtnText = "关闭",
                                .rightBtnText = "挑战",
                                .rightCHandler = [id = eventID()] { TowerHandler::getInstance().sendChallenge(id); },
                                .topWidth = 600,
                                .btnsPosy = 200});
    dialog.titletxt->setY(10);
    dialog.desptxt->setY(80);
}

}  // namespace talvero
