/*
 * Draws one stage button from its record: a numbered picture for the look, the name, the stars
 * and, for an activity, a frame with the time left. The constructor picks all the pieces. remain_
 * is set for activities alone, so setRemainText() does nothing on other buttons.
 */
#include "game/world/map_btn_role.h"

#include <fmt/format.h>

#include "core/util.h"

namespace talvero {
namespace {

// The values are part of the picture names: kStars is 6 and loads icon6.png.
enum Piece { kFirstLook = 1, kSecondLook, kComingLook, kClosingFrame, kOpeningFrame, kStars };

std::string urlOf(Piece piece) {
    return fmt::format("ui/game/mbtn/icon{}.png", static_cast<int>(piece));
}

std::optional<Piece> lookOf(const StageButtonRecord& stage) {
    // Checked first, so a coming activity gets its own look whatever its openState.
    if (stage.activeState == kActivityComing) return kComingLook;
    if (stage.openState == OPEN1) return kSecondLook;
    if (stage.openState == OPEN0 || stage.openState == OPEN2) return kFirstLook;
    return std::nullopt;
}

}  // namespace

MapBtnRole::MapBtnRole(const StageButtonRecord& stage) : stageID(stage.id) {
    const bool isActivity = stage.mapType == TYPE_ACTIVE, isComing = stage.activeState == kActivityComing;
    at({stage.posx, stage.posy});
    setVisible(isActivity ? stage.activeState != kActivityEnded : stage.openState != OPEN2);
    setMouseEnable(!isComing, false);

    if (const std::optional<Piece> look = lookOf(stage)) picture(urlOf(*look)).at({-158, -86});
    label(stage.name, isComing ? F26 : F22).fitted(204).topCentreAt({6, -80});
    showStars(stage.process);
    if (!isActivity) return;
    picture(urlOf(isComing ? kOpeningFrame : kClosingFrame)).topCentreAt({0, 20});
    remain_ = label("", F23).topCentreAt({16, 33});
    setRemainText(stage);
}

void MapBtnRole::showStars(int count) {
    // Cuts from one picture: one star takes a width of 32 from x 27, two take 60 and three 88.
    constexpr Rect kCuts[] = {{27, 0, 32, 38}, {0, 0, 60, 38}, {0, 0, 88, 38}};
    if (count < 1 || count > 3) return;
    add<GBitmap>().load(urlOf(kStars), kCuts[count - 1]).topCentreAt({count == 2 ? -15 : 0, -120});
}

void MapBtnRole::setRemainText(const StageButtonRecord& stage) {
    // A zero leaves the previous text in place.
    if (!remain_ || stage.remainTime == 0) return;
    const char* until = stage.activeState == kActivityComing ? "开启剩余  " : "关闭剩余  ";
    remain_->setText(until + Util::formatDate2(stage.remainTime));
}

}  // namespace talvero
