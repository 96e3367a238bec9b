/*
 * Links the world-map and stage messages to the two views that show them. The constructor
 * registers the sub-commands with the functions that apply their records; these write into the
 * views' data, and some switch the view or open a dialog. Meeting an NPC runs as a chain:
 * sendTalk, the talk reply, the challenge, sendToFight, the fight reply and, once sendToFightOver
 * is sent, the closing talk, which leads back to the room. Up to the fight, the replies rely on
 * DuplicateView's selection to know the NPC.
 */
#include "game/world/world_handler.h"

#include "game/battle/fight_launcher.h"
#include "game/battle/fight_reward_ui.h"
#include "game/common/talk_ui.h"
#include "game/world/complete_duplicate_ui.h"
#include "game/world/duplicate_view.h"
#include "game/world/world_map_view.h"
#include "protocol/command_config.h"

namespace talvero {
namespace {

using namespace CommandConfig;

void applyMaps(MapListRecord list) {
    FightWorldMapView& view = FightWorldMapView::getInstance();
    view.data.init = true;
    // An activity list is only stored, so a refresh does not switch the current view; the chapter
    // list also opens the map.
    if (list.mapType == TYPE_ACTIVE) view.data.worldMapsAcive = std::move(list.maps);
    if (list.mapType != TYPE_DUNGEON) return;
    view.data.worldMaps = std::move(list.maps);
    navigator().setCurrentView(view);
}

void applyRooms(StageRoomRecord stage) {
    DuplicateView& view = DuplicateView::getInstance();
    view.data = std::move(stage);
    navigator().setCurrentView(view, navigator().getCurrentView());
}

/// For the NPC that the hero has walked up to, whichever the talk named.
void offerChallenge(int) {
    const StageNpcRecord* npc = DuplicateView::getInstance().selectedNpc();
    if (!npc) return;
    // The handler keeps the id alone, because applyRooms() may replace the record before it runs.
    FightRewardUI::getInstance().init(*npc, FightRewardUI::FightType::Stage,
                                      [id = npc->id] { WorldHandler::getInstance().sendToFight(id); });
}

void applyTalkBefore(TalkRecord talk) {
    if (DuplicateView::getInstance().selectedNpc()) TalkUI::getInstance().show(std::move(talk), offerChallenge);
}

void applyTalkAfter(TalkRecord talk) {
    TalkUI::getInstance().show(std::move(talk), [](int) { WorldHandler::talkBackCall2(); });
}

void applyProgress(const StageProgressRecord& progress) {
    DuplicateView& rooms = DuplicateView::getInstance();
    WorldMapRecord& maps = FightWorldMapView::getInstance().data;
    rooms.updateNpcFightCounts(progress.npc);
    maps.updateMapBtnStar(progress.stage);
    rooms.updateNpcShow(progress.nextNpc.id, progress.nextNpc.isShow);
    rooms.updateNextBtnShow(progress.nextRoom);
    maps.updateMapBtnOpenState(progress.nextStage.id, progress.nextStage.openState);
    // Remembered for the popup that DuplicateView::entered() opens when it finds the
    // isFirstComplete flag copied by updateMapBtnStar().
    if (progress.stage.isFirstComplete) CompleteDuplicateUI::getInstance().newMapBtnID = progress.nextStage.id;
}

void applyFight(StageFightRecord fight) {
    const DuplicateView& rooms = DuplicateView::getInstance();
    const StageNpcRecord* npc = rooms.selectedNpc();
    if (isFighting() || !npc) return;
    // Only an NPC that had been beaten before this fight may be skipped.
    FightContext context{.isDuplicate = FightKind::Stage,
                         .mapID = rooms.shownRoom()->mapID,
                         .isBreakFight = npc->process > 0,
                         .NPC_ID = npc->id};
    // Comes after the context is filled, because it overwrites process: if a first win raises it
    // from 0, isBreakFight would otherwise be true for that very fight.
    applyProgress(fight.progress);
    launchFight(std::move(fight.battle), std::move(context));
}

}  // namespace

WorldHandler::WorldHandler() : MessageHanlder(TYPE_PLAYER) {
    onReply<MapListRecord>(WORLD_MAP_VIEW, applyMaps);
    onReply<MapListRecord>(UPDATE_ACTIVE_MAP_VIEW, applyMaps);
    onReply<StageRoomRecord>(MAP_NPC_VIEW, applyRooms);
    onReply<TalkRecord>(MAP_NPC_ENTER_TALKSTART, applyTalkBefore);
    onReply<StageFightRecord>(MAP_NPC_ENTER_FIGHT, applyFight);
    onReply<TalkRecord>(MAP_NPC_ENTER_TALKEND, applyTalkAfter);
    onReply<I8Record>(GET_WORLDMAP_AWARD_3STAR, [this](I8Record flag) {
        // Without an earlier claim this looks up id 0, for which find() returns null.
        StageButtonRecord* stage = FightWorldMapView::getInstance().data.find(claimedType_, claimedID_);
        if (stage) stage->completeFlag = flag.value;
    });
    // Registered without a function, so it counts as known but changes nothing and leaves the wait
    // overlay alone.
    onPush(UPDATE_NPC_CANSEE);
    onPush<RoomOpenRecord>(UPDATE_MAP_CANOPEN,
                           [](const RoomOpenRecord& room) { DuplicateView::getInstance().updateNextBtnShow(room); });
}

void WorldHandler::sendToFightWorldMap(MapType type) const {
    sendMessage(request(WORLD_MAP_VIEW).putI8(type));
}

void WorldHandler::sendUpdateActiveWorldMap() {
    // The timer with the empty callback is the gate itself: while it is pending, calls return at
    // once. The map's countdown calls this every second as long as an activity has run out, so
    // without the gate a request would go out each time.
    if (activeMapGate_.active()) return;
    activeMapGate_ = timers().after(60s, [] {});
    sendMessage(request(UPDATE_ACTIVE_MAP_VIEW));
}

void WorldHandler::sendToFightDuplicate(int buttonID) const {
    sendMessage(request(MAP_NPC_VIEW).putI16(buttonID));
}

void WorldHandler::sendTalk(int npcID) const {
    sendMessage(request(MAP_NPC_ENTER_TALKSTART).putI16(npcID));
}

void WorldHandler::sendToFight(int npcID) const {
    sendMessage(request(MAP_NPC_ENTER_FIGHT).putI16(npcID));
}

void WorldHandler::sendToFightOver(int npcID) const {
    sendMessage(request(MAP_NPC_ENTER_TALKEND).putI16(npcID));
}

void WorldHandler::sendGetReward(const StageButtonRecord& stage) {
    // Noted before sending, so the reply handler can find the stage again even if the lists were
    // replaced meanwhile.
    claimedType_ = stage.mapType;
    claimedID_ = stage.id;
    sendMessage(request(GET_WORLDMAP_AWARD_3STAR).putI16(stage.id));
}

void WorldHandler::talkBackCall2() {
    navigator().setCurrentView(DuplicateView::getInstance());
}

}  // namespace talvero
