/*
 * Builds the dialogs for a chosen stage: the entry question and, depending on completeFlag, a
 * reward panel above it. Claiming goes from claim(), which may ask for consent first, to
 * sendClaim(), which sends the request through WorldHandler. The claim handlers carry the stage's
 * type and id and look the record up again when pressed.
 */
#include "game/world/stage_dialogs.h"

#include <fmt/format.h>

#include "core/game_config.h"
#include "game/common/top_bar.h"
#include "game/world/world_handler.h"
#include "game/world/world_map_view.h"
#include "widgets/top_ui.h"

namespace talvero {
namespace {

constexpr int kRewardY = 160, kQuestionY = 470;
constexpr int kRewardEnergy = 60, kMostEnergy = 240;

void sendClaim(int mapType, int buttonID) {
    const StageButtonRecord* stage = FightWorldMapView::getInstance().data.find(mapType, buttonID);
    // The flag is tested again at this moment, because it may have changed while a dialog was
    // open.
    if (stage && stage->completeFlag == kRewardReady) WorldHandler::getInstance().sendGetReward(*stage);
}

/// Energy beyond the limit would be lost, which the player has to agree to.
void claim(int mapType, int buttonID) {
    const int energy = player().cur_life;
    // Up to 180 the full 60 fits under 240. At 200 only 40 fit and 20 would be discarded; at 250
    // nothing fits, and max keeps taken from going negative.
    if (energy <= kMostEnergy - kRewardEnergy) return sendClaim(mapType, buttonID);
    const int taken = std::max(0, kMostEnergy - energy);
    TopUIControl::getInstance().initWithTop3(
        {.desp = fmt::format("三星副本奖励{}点活力，当前活力值{}点,最多只能领取{}点,是否领取，并舍弃{}点活力？",
                             kRewardEnergy, energy, taken, kRewardEnergy - taken),
         .leftBtnText = "确定",
         .leftCHandler = [=] { sendClaim(mapType, buttonID); },
         .rightBtnText = "取消",
         .posy = kRewardY});
}

std::optional<Dialog> rewardDialog(const StageButtonRecord& stage) {
    Dialog dialog{.title = "三星完成副本奖励",
                  .desp = stage.compRewardDesp,
                  .leftBtnText = "领取",
                  .posy = kRewardY,
                  .image = ItemIconRecord{.imageID = stage.compRewardUrlID, .quality = GameConfig::VIOLET_COLOR}};
    switch (stage.completeFlag) {
        case kRewardReady:
            dialog.leftCHandler = [type = stage.mapType, id = stage.id] { claim(type, id); };
            return dialog;
        // The panel still shows the reward, but its button gets another look and no handler.
        case kRewardNotEarned:
            dialog.leftBtnUrl = "27s.png";
            dialog.leftBtnFormat = F24;
            return dialog;
        default: return std::nullopt;
    }
}

}  // namespace

void showStageDialogs(const StageButtonRecord& stage, Action enter) {
    const std::optional<Dialog> reward = rewardDialog(stage);
    // Below a reward panel at 160 the question moves to 470; alone it passes no position.
    const Dialog question{.desp = "确定进入？",
                          .leftBtnText = "确定",
                          .leftCHandler = std::move(enter),
                          .rightBtnText = "取消",
                          .posy = reward ? std::optional(kQuestionY) : std::nullopt,
                          .btnsPosy = 140};
    TopUIControl::getInstance().init(question, reward).setDespPosx(114);
}

}  // namespace talvero
