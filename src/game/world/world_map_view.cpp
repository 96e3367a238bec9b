/*
 * Shows the selected chapter or the first activity map as pages of stage buttons and leads from a
 * tap to the request for the stage's rooms. build() corrects the selection and loads the map
 * picture; once that is there, buildPages() lays out as many pages as its width holds. A tap runs
 * through askToEnter() and the dialogs to enter(), which hands over to WorldHandler.
 */
#include "game/world/world_map_view.h"

#include "core/app_config.h"
#include "core/util.h"
#include "game/common/top_bar.h"
#include "game/common/walk_actors.h"
#include "game/world/chapter_strip.h"
#include "game/world/duplicate_view.h"
#include "game/world/stage_dialogs.h"
#include "game/world/world_handler.h"
#include "widgets/top_ui.h"

namespace talvero {
namespace {

constexpr Point kModeButton{510, 174};

// A stage with posx below AppW is on page 0, one from AppW up to twice that on page 1.
int pageOf(const StageButtonRecord& stage) {
    return stage.posx / AppConfig::AppW;
}

}  // namespace

// left() does not stop this timer, so the remaining times stay current while another view is
// shown.
FightWorldMapView::FightWorldMapView() : countdown_(timers().every(1s, [this] { countDown(); })) {}

void FightWorldMapView::setCurPagaIndex(int buttonID) {
    if (const StageButtonRecord* stage = data.getMapBtnData(buttonID)) curPageIndex = pageOf(*stage);
}

bool FightWorldMapView::guideYuXiBtn() {
    return !buttons_.empty() && guideTap(buttons_.front().get());
}

bool FightWorldMapView::guideTipOkBtn() {
    const TopUI* question = TopUIControl::getInstance().getTop1();
    return question && guideTap(question->leftBtn.get());
}

void FightWorldMapView::entered() {
    topBar().show();
    topBar().setHomeState(TitleUI::IN_FIGHT);
}

void FightWorldMapView::left() {
    pulse_.cancel();
}

const StageMapRecord* FightWorldMapView::shownMap() {
    // An empty activity list forces the chapter type, which makes front() below valid.
    if (data.worldMapsAcive.empty()) curSelectType = TYPE_DUNGEON;
    if (curSelectMapIndex >= data.worldMaps.size()) curSelectMapIndex = 0;
    if (curSelectType == TYPE_ACTIVE) return &data.worldMapsAcive.front();
    return data.worldMaps.empty() ? nullptr : &data.worldMaps[curSelectMapIndex];
}

void FightWorldMapView::build(Scope& ui) {
    buttons_.clear();
    if (const StageMapRecord* map = shownMap()) {
        Scope& ground = ui.groupOn(LAYER_WORLD);
        // The callback takes a copy of the map, because the list may be replaced before the
        // picture has loaded.
        ground.load(mapUrl(map->urlID), [this, &ground, shown = *map](const LoadFile& file) {
            buildPages(ground, shown, file.picture.width());
        });
    }
    // Comes after shownMap(), which may change the selected type.
    buildSwitches(ui);
}

void FightWorldMapView::buildPages(Scope& ui, const StageMapRecord& map, double width) {
    const int pageCount = static_cast<int>(width / kSurface.w);
    auto& pages = ui.add<ChangePageController>(Rect({}, kSurface), pageCount);
    pages.content().add<Map>(mapUrl(map.urlID));
    for (const StageButtonRecord& stage : map.mapBtns) {
        if (stage.id == 0) continue;
        MapBtnRole& button = pages.content().add<MapBtnRole>(stage);
        button.on(EventType::Click, [this, &button](Event&) {
            // Ends the pulse of the button tapped before, so that two do not pulse together.
            pulse_.cancel();
            pulse_ = ScaleController::addController(button);
            askToEnter(button.stageID);
        });
        buttons_.emplace_back(button);
    }
    if (curPageIndex >= pageCount) curPageIndex = 0;
    pages.toPageIndex(curPageIndex);
}

void FightWorldMapView::buildSwitches(Scope& ui) {
    if (curSelectType == TYPE_ACTIVE) {
        ui.button("返回").at(kModeButton).onTap([this] { switchTo(TYPE_DUNGEON); });
        return;
    }
    ui.add<ChapterStrip>(data, curSelectMapIndex, [this](std::size_t chapter) {
        // exchange stores the chapter and returns the old one, so choosing the current chapter
        // does not rebuild.
        if (std::exchange(curSelectMapIndex, chapter) != chapter) rebuild();
    });
    ui.iconButton("67.png").at(kModeButton).onTap([this] {
        if (!data.worldMapsAcive.empty()) switchTo(TYPE_ACTIVE);
    });
}

void FightWorldMapView::switchTo(MapType type) {
    curSelectType = type;
    rebuild();
}

void FightWorldMapView::askToEnter(int buttonID) {
    const StageButtonRecord* stage = data.find(curSelectType, buttonID);
    // Copied, since the record may be gone when the player answers.
    if (stage) showStageDialogs(*stage, [this, chosen = *stage] { enter(chosen); });
}

void FightWorldMapView::enter(const StageButtonRecord& stage) {
    // The page is kept for the return to this map. The rooms are reset before their list is
    // requested, so the new stage starts at the entrance.
    curPageIndex = pageOf(stage);
    DuplicateView::getInstance().returnToEntrance();
    WorldHandler::getInstance().sendToFightDuplicate(stage.id);
}

void FightWorldMapView::countDown() {
    if (data.countDown()) WorldHandler::getInstance().sendUpdateActiveWorldMap();
    for (const Ref<MapBtnRole>& button : buttons_) {
        // On a chapter map an id may match an activity too, but its buttons have no countdown text
        // to change.
        const StageButtonRecord* stage = button ? data.find(TYPE_ACTIVE, button->stageID) : nullptr;
        if (stage) button->setRemainText(*stage);
    }
}

}  // namespace talvero
