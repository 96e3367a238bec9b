/*
 * Loads a fight's pictures, builds the field and replays the recorded actions as a chain in which
 * each finished attack schedules the next. Entering resets the position in the record, and the
 * intro's callback starts the chain. The flag fightIsEnd stops it, whether the actions run out,
 * the player skips or the screen is left.
 */
#include "game/battle/fight_view.h"

#include <set>

#include <fmt/format.h>

#include "core/app_config.h"
#include "core/sound_manager.h"
#include "core/util.h"
#include "game/battle/banners.h"
#include "game/battle/battle_field.h"
#include "game/battle/fight_account_view.h"
#include "game/common/top_bar.h"

namespace talvero {
namespace {

/// The pause between two actions.
constexpr Millis fightRate = 600ms;
constexpr Millis kSkipDelay = 3000ms;

/// Everything that an action would otherwise have to wait for.
std::vector<std::string> filesOf(const BattleRecord& record) {
    // The set drops repeats: two slots with the same picture cost one load.
    std::set<std::string> urls{iconUrl("10.png")};
    for (const BattleAction& action : record.actions) {
        for (const int effect : {action.attackFarMagicID, action.attackMagicID, action.isattackMagicID}) {
            if (effect != kNoEffect) urls.insert(effectUrl(effect));
        }
    }
    for (const auto* side : {&record.own, &record.other}) {
        for (const BattleSlot& slot : *side) {
            if (slot.id != 0) urls.insert(roleUrl(slot.urlID));
        }
    }
    return {urls.begin(), urls.end()};
}

/// A shake uncovers the edge of what lies under everything.
void blackenBackdrop() {
    const AppConfig& config = AppConfig::getInstance();
    Bitmap& bg = Scene::getInstance().bg;
    bg.setPicture(Frames::getBlack());
    bg.setSize({config.AppREALW, config.AppREALH});
}

void toSuccessFullResult() {
    navigator().setCurrentView(FightAccountView::getInstance());
}

}  // namespace

void FightView::entered() {
    topBar().hide();
    SoundManager::getInstance().playBackGroundSound(SoundManager::kBattleMusic, true);
    blackenBackdrop();
    nextAction_ = 0;
}

void FightView::build(Scope& ui) {
    ui.backdrop(mapUrl(context.mapID));
    // The callback uses the field and the skip button, so the intro is told to disappear only
    // after both are built.
    FightStartUI::getInstance().initWithData([this] { start(); }, Frames::getStarttoFight());
    ui.loadAll(filesOf(record), [this, &ui](const std::vector<LoadFile>& files) {
        files_ = files;
        buildField(ui);
        FightStartUI::getInstance().toDisppear();
    });
}

void FightView::left() {
    // With the flag up, a step that is still scheduled skips its loop, and fightEnd returns
    // without opening the result popup.
    fightIsEnd = true;
    FightStartUI::getInstance().close();
    FightSuccsessfullUI::getInstance().close();
    files_.clear();
    CorePool::disposeEffect();
}

void FightView::buildField(Scope& ui) {
    field_ = ui.add<BattleField>(record);
    field_->icon("26.png").centredAt({72, 920});
    round_ = field_->label("", F8).fitted(104).centredAt({72, 920});
    setCurCounts(1);
    skip_ = field_->button("跳过", "27s.png", F24).at({508, 893});
}

void FightView::update() {
    // Null until the pictures have loaded.
    if (field_) field_->update();
}

void FightView::start() {
    fightIsEnd = false;
    if (context.isBreakFight) {
        container().after(kSkipDelay, [this] {
            // Until this delay is over the button is on the screen but has no tap handler.
            skip_->setLook("27.png");
            skip_->onTap([this] { fightEnd(); });
        });
    }
    startAttackOnce();
}

void FightView::startAttackOnce() {
    // An action whose actor is gone or that has no targets is passed over without a pause. The
    // first playable one leaves the function, and its completion callback comes back here after
    // 600 ms. The index moves on before the attack, so the next call takes the next action.
    while (!fightIsEnd && nextAction_ < record.actions.size()) {
        const BattleAction& action = record.actions[nextAction_++];
        CardRole* actor = field_->findCarRoleByPos(action.fighterGroupType, action.posNum);
        if (!actor) continue;
        setCurCounts(action.curCounts);
        std::vector<Fighter::Target> targets = field_->targetsOf(action);
        if (targets.empty()) continue;
        const Action fightComplete = [this] { container().after(fightRate, [this] { startAttackOnce(); }); };
        return actor->attack({action, std::move(targets), fightComplete});
    }
    fightEnd();
}

void FightView::setCurCounts(int round) {
    round_->setText(fmt::format("{}/20", round));
}

void FightView::fightEnd() {
    // A skip and the end of the chain can both arrive here; the exchange lets only the first show
    // the result.
    if (std::exchange(fightIsEnd, true)) return;
    FightSuccsessfullUI::getInstance().init(record.result.isSuccess, toSuccessFullResult);
}

}  // namespace talvero
