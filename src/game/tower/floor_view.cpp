/*
 * Runs one tower floor as a series of walkable rooms. setFloor() picks the room that holds the
 * next point, buildRoom() places the points reached so far and perhaps a door, and walking to a
 * point opens a challenge or a boss event. Results come in through showBox() or showFight(), which
 * write them into the point selected by curSelectRoomMapIndex and curSelectNpcIndex; those two
 * must therefore still name the same point when a result arrives.
 */
#include "game/tower/floor_view.h"

#include <fmt/format.h>

#include "core/game_config.h"
#include "core/util.h"
#include "game/battle/banners.h"
#include "game/battle/effect_manager.h"
#include "game/battle/fight_launcher.h"
#include "game/battle/fight_reward_ui.h"
#include "game/battle/up_level_ui.h"
#include "game/common/top_bar.h"
#include "game/common/walk_scene.h"
#include "game/tower/tower_handler.h"
#include "game/tower/tower_view.h"
#include "widgets/prompts.h"
#include "widgets/top_ui.h"

namespace talvero {
namespace {

constexpr int kBoxEffect = 24;
constexpr int kFramesBetweenSorts = 21;
constexpr double kBossScale = 0.6;

NPCRolePojo figureOf(const TowerSlotRecord& point, bool isNext) {
    using namespace GameConfig;
    // isBossKind() decides the size and the figure type, while the last field marks TYPE_BOSS
    // itself, the kind that reachPoint() sends to the boss event.
    const bool boss = isBossKind(point.monsterType);
    return {{point.posx, point.posy, roleUrl(point.urlID), boss ? kBossScale : SCALE_ROLE_RATE},
            point.name,
            point.process,
            boss ? MONSTER_TYPE3 : MONSTER_TYPE0,
            isNext,
            point.monsterType == TYPE_BOSS};
}

void offerBossEvent(const TowerSlotRecord& point) {
    showDialog({.title = point.name,
                .desp = brown("是否查看讨伐状态"),
                .leftBtnText = "关闭",
                .rightBtnText = "查看",
                .rightCHandler = [id = point.gameID] { TowerHandler::getInstance().GotoBOSSUI(id); }});
}

/// The server sends only a point's name and figure; the rest of the offer is the same for all of them.
void offerChallenge(const TowerSlotRecord& point, int position) {
    FightRewardUI::getInstance().init({.name = point.name,
                                       .urlID = point.urlID,
                                       .curFightCounts = 1,
                                       .maxFightCounts = 1,
                                       .talkDesp = "通天塔里的神秘古物，触摸后可能出现敌人",
                                       .money = 10,
                                       .experience = 200},
                                      FightRewardUI::FightType::Tower,
                                      [position] { TowerHandler::getInstance().GotoTowerFight(position); });
}

}  // namespace

void TowerFightView::setFloor(TowerLayerRecord floor) {
    data = std::move(floor);
    const int next = data.progress.curNPCPos;
    // curNPCPos counts from 1 across the whole floor, so 1 is taken off before dividing: position
    // kPointsPerRoom still gives room 0, and the one after it room 1. A value out of range falls
    // back to the first room.
    curSelectRoomMapIndex = next >= 1 && next <= kTowerRooms * kPointsPerRoom ? (next - 1) / kPointsPerRoom : 0;
    curSelectNpcIndex = 0;
}

void TowerFightView::entered() {
    topBar().showBtns();
    UpLevelUI::getInstance().init();
}

void TowerFightView::build(Scope& ui) {
    // A group of its own, which buildRoom() clears and refills without touching the label and
    // buttons.
    room_ = ui.group();
    ui.icon("26.png").at({10, 162});
    floorLabel_ = ui.label("").fitted(104).centredAt({68, 183});
    ui.iconButton("33.png").at({500, 162}).onTap([] { navigator().setCurrentView(TowerUIView::getInstance()); });
    ui.button("增益").at({10, 220}).onTap([this] { toggleBuffs(); });
    buildRoom();
}

void TowerFightView::buildRoom() {
    const TowerProgress& progress = data.progress;
    floorLabel_->setText(fmt::format("{}层-{}", progress.curLayer, progress.curNPCPos));
    room_->clear();
    room_->backdrop(mapUrl(shownRoom().mapID));

    WalkScene& scene = room_->add<WalkScene>(lastPos, kFramesBetweenSorts);
    // Points beyond the player's progress are left out; the loop ends at the first of them.
    for (int index = 0; index < kPointsPerRoom && positionOf(index) <= progress.curNPCPos; ++index)
        addPoint(scene, index);

    // Index kPointsPerRoom is one past this room, so this asks whether progress has reached the
    // next room's first point. The last room has no next one.
    const bool nextRoomIsOpen =
        curSelectRoomMapIndex + 1 < kTowerRooms && positionOf(kPointsPerRoom) <= progress.curNPCPos;
    if (progress.completeCurLayer || nextRoomIsOpen) scene.addNextDoor([this] { reachDoor(); });
}

void TowerFightView::addPoint(WalkScene& scene, int index) {
    const TowerSlotRecord& point = shownRoom().mapBtns[index];
    const bool isNext = positionOf(index) == data.progress.curNPCPos && !data.progress.completeCurLayer;
    const Action arrived = [this, &scene, index] { reachPoint(index, scene.hero().position()); };
    // Points from TYPE_FIGHT_OK upward get no arrival action, so walking to them offers nothing.
    scene.addNpc(figureOf(point, isNext), point.monsterType < TYPE_FIGHT_OK ? arrived : nullptr);
}

void TowerFightView::toggleBuffs() {
    if (buffPanel_) return container().remove(buffPanel_.get());
    Scope& panel = container().group();
    buffPanel_ = panel;
    panel.icon("65.png").at({135, 225});
    panel.label(fmt::format("武力 +{}%", data.buffs.gestbuff), F39).at({150, 270});
    panel.label(fmt::format("智力 +{}%", data.buffs.mpbuff), F39).at({150, 300});
    panel.label(fmt::format("体力 +{}%", data.buffs.phybuff), F39).at({150, 330});
}

void TowerFightView::reachPoint(int index, Point heroPlace) {
    // Recorded before anything is offered: the later result is written to this index, and a
    // rebuilt scene starts from lastPos.
    curSelectNpcIndex = index;
    lastPos = heroPlace;
    const TowerSlotRecord& point = getCurNpcRole();
    point.monsterType == TYPE_BOSS ? offerBossEvent(point) : offerChallenge(point, positionOf(index));
}

void TowerFightView::reachDoor() {
    if (data.progress.completeCurLayer) return TowerHandler::getInstance().GotoTowerRoom();
    curSelectRoomMapIndex = (curSelectRoomMapIndex + 1) % kTowerRooms;
    // The stored place belongs to the room just left, so the hero is put beside the door he came
    // through.
    lastPos = WalkScene::kBesidePreviousDoor;
    buildRoom();
}

void TowerFightView::updateProperty(const TowerProgress& progress, const TowerPoint& point) {
    data.progress = progress;
    // Replaces the TowerPoint part of the slot; the fields that TowerSlotRecord adds stay as they
    // were.
    static_cast<TowerPoint&>(data.rooms[curSelectRoomMapIndex].mapBtns[curSelectNpcIndex]) = point;
}

void TowerFightView::blockInput() {
    if (isBuilt()) room_->groupOn(LAYER_TOP).blocker();
}

void TowerFightView::showBox(const TowerBoxResult& result) {
    updateProperty(result.progress, result.point);
    data.buffs = result.buffs;
    prompt(result.prompt);
    // Progress, point and buffs are stored by now, so a screen that is not built will show them at
    // its next build().
    if (!isBuilt()) return;
    blockInput();
    const TowerSlotRecord& box = getCurNpcRole();
    // The room is rebuilt when the effect ends, so the box keeps its old look while the animation
    // plays.
    room_->hold(effects().addEffect(
        kBoxEffect, {box.posx, box.posy}, [this] { buildRoom(); }, LAYER_TOP));
}

void TowerFightView::showFight(TowerBattleResult result, bool againstBoss) {
    updateProperty(result.progress, result.point);
    // Owns the battle and a copy of the map id, because the banner may call it after this function
    // has returned.
    const auto launch = [battle = std::move(result.battle), mapID = shownRoom().mapID] {
        launchFight(battle, {.isDuplicate = FightKind::TowerPoint, .mapID = mapID, .isBreakFight = true});
    };
    FightBossUI& banner = FightBossUI::getInstance();
    if (!againstBoss || banner.isOpen()) return launch();  // a busy banner would never call back
    blockInput();
    banner.init(launch, iconUrl("63.png"), true);
}

}  // namespace talvero
