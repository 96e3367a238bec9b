/*
 * Shows the current room of the stage held in data and lets the hero meet its NPCs and change
 * rooms. build() draws from the records, while the update methods write server progress into them
 * and adjust the figures or doors already on screen. The room index and lastPos outlive a build,
 * so going through a door changes both and rebuilds. talkTo() stores the chosen NPC, which
 * WorldHandler reads through selectedNpc() when the replies arrive.
 */
#include "game/world/duplicate_view.h"

#include <fmt/format.h>

#include "core/game_config.h"
#include "core/util.h"
#include "game/battle/up_level_ui.h"
#include "game/common/top_bar.h"
#include "game/common/walk_scene.h"
#include "game/world/complete_duplicate_ui.h"
#include "game/world/world_handler.h"
#include "game/world/world_map_view.h"

namespace talvero {
namespace {

NPCRolePojo figureOf(const StageNpcRecord& npc, bool isMarked) {
    const double scale = npc.monsterType > GameConfig::MONSTER_TYPE2 ? 1 : GameConfig::SCALE_ROLE_RATE;
    return {{npc.posx, npc.posy, roleUrl(npc.urlID), scale}, npc.name, npc.process, npc.monsterType, isMarked};
}

}  // namespace

const RoomRecord* DuplicateView::shownRoom() const {
    return curSelectRoomMapIndex < data.rooms.size() ? &data.rooms[curSelectRoomMapIndex] : nullptr;
}

// Both indexes are checked, so a selection left over from a stage with fewer rooms or NPCs yields
// null.
const StageNpcRecord* DuplicateView::selectedNpc() const {
    const RoomRecord* room = shownRoom();
    return room && curSelectNpcIndex < room->mapBtns.size() ? &room->mapBtns[curSelectNpcIndex] : nullptr;
}

StageNpcRecord* DuplicateView::findNpc(int npcID) {
    for (RoomRecord& room : data.rooms) {
        const auto found = std::ranges::find(room.mapBtns, npcID, &StageNpcRecord::id);
        if (found != room.mapBtns.end()) return &*found;
    }
    return nullptr;
}

void DuplicateView::returnToEntrance() {
    curSelectRoomMapIndex = 0;
    lastPos = kEntrance;
}

void DuplicateView::backBtnCHandler() {
    navigator().setCurrentView(FightWorldMapView::getInstance());
}

void DuplicateView::updateNpcFightCounts(const StageProgressRecord::FoughtNpc& fought) {
    StageNpcRecord* npc = findNpc(fought.id);
    if (!npc) return;
    npc->curFightCounts = fought.curFightCounts;
    npc->process = fought.process;
    npc->isComplete = fought.isComplete;
}

void DuplicateView::updateNpcShow(int npcID, bool isShow) {
    if (StageNpcRecord* npc = findNpc(npcID)) npc->isShow = isShow;
    // Only figures of the built room are listed; an NPC elsewhere takes isShow from its record
    // when its room is built.
    if (const Ref<DisplayObject> figure = figuresByID_[npcID]) figure->setVisible(isShow);
}

void DuplicateView::updateNextBtnShow(const RoomOpenRecord& opened) {
    const auto room = std::ranges::find(data.rooms, opened.id, &RoomRecord::id);
    if (room != data.rooms.end()) room->openFlag = opened.openFlag;
    if (isBuilt()) showDoors();
}

void DuplicateView::resetFightCounts() {
    for (RoomRecord& room : data.rooms) {
        for (StageNpcRecord& npc : room.mapBtns) npc.curFightCounts = 0;
    }
}

void DuplicateView::entered() {
    topBar().show();
    topBar().setHomeState(TitleUI::IN_FIGHT);
    StageButtonRecord* stage = FightWorldMapView::getInstance().data.getMapBtnData(data.chapterID);
    // exchange clears the flag while reading it, so entering this view again does not show the
    // popup twice. process serves as the star count.
    if (stage && std::exchange(stage->isFirstComplete, false)) CompleteDuplicateUI::getInstance().init(stage->process);
    UpLevelUI::getInstance().init();
}

void DuplicateView::build(Scope& ui) {
    // The index may stem from a stage with more rooms.
    if (!shownRoom()) curSelectRoomMapIndex = 0;
    const RoomRecord* room = shownRoom();
    ui.backdrop(mapUrl(room ? room->mapID : 0));
    WalkScene& scene = ui.add<WalkScene>(lastPos);
    addDoors(scene);
    // Figures of the previous build must go first, because emplace does not replace an existing
    // id.
    figuresByID_.clear();
    if (room) addNpcs(scene, *room);

    ui.icon("26.png").centredAt({72, 166});
    // The counter starts at one: index 1 of five rooms reads 2/5, and a stage without rooms reads
    // 0/0.
    ui.label(fmt::format("{}/{}", room ? curSelectRoomMapIndex + 1 : 0, data.rooms.size()), F8).centredAt({72, 166});
    ui.iconButton("33.png").at({516, 142}).onTap([this] { backBtnCHandler(); });
}

void DuplicateView::addDoors(WalkScene& scene) {
    nextDoor_ = scene.addNextDoor([this] { goToRoom(curSelectRoomMapIndex + 1, WalkScene::kBesidePreviousDoor); });
    previousDoor_ = scene.addPreviousDoor([this] { goToRoom(curSelectRoomMapIndex - 1, WalkScene::kBesideNextDoor); });
    // Needs both doors, since showDoors() sets the visibility of each.
    showDoors();
}

void DuplicateView::addNpcs(WalkScene& scene, const RoomRecord& room) {
    // Index of the first NPC not yet complete: flags true, true, false give 2. When all are
    // complete it equals the size and no figure is marked.
    const auto marked = std::ranges::find(room.mapBtns, false, &StageNpcRecord::isComplete) - room.mapBtns.begin();
    for (int i = 0; const StageNpcRecord& npc : room.mapBtns) {
        Role& figure =
            scene.addNpc(figureOf(npc, i == marked), [this, &scene, i] { talkTo(i, scene.hero().position()); });
        figuresByID_.emplace(npc.id, figure.shown(npc.isShow));
        if (i++ == 0) firstNpc_ = figure;
    }
}

void DuplicateView::showDoors() {
    const std::size_t next = curSelectRoomMapIndex + 1;
    previousDoor_->setVisible(curSelectRoomMapIndex > 0);
    nextDoor_->setVisible(next < data.rooms.size() && data.rooms[next].openFlag != kRoomClosed);
}

void DuplicateView::goToRoom(std::size_t index, Point start) {
    curSelectRoomMapIndex = index;
    lastPos = start;
    rebuild();
}

void DuplicateView::talkTo(std::size_t npcIndex, Point heroPlace) {
    // Stored before the request, because the talk and fight replies look the NPC up through
    // selectedNpc(). lastPos puts the hero back on this spot when the room is rebuilt.
    curSelectNpcIndex = npcIndex;
    lastPos = heroPlace;
    if (const StageNpcRecord* npc = selectedNpc()) WorldHandler::getInstance().sendTalk(npc->id);
}

}  // namespace talvero
