#pragma once

#include "core/navigation.h"
#include "protocol/player.h"
#include "widgets/progress_bar.h"
#include "widgets/scope.h"

namespace talvero {

/// The band and the navigation buttons that stay over the screens, and the keeper of the player's record. Every
/// operation is safe before it has been built.
class TitleUI : public Singleton<TitleUI> {
public:
    enum HomeState { IN_HOME, IN_FIGHT };

    /// Builds and shows the bar; only the first call of a run does anything.
    void init();
    bool isBuilt() const { return container_ != nullptr; }
    void show(bool showButtons = true);
    void hide();
    void showBtns();
    void hideBtns();
    /// At home the first button leads to the world map, elsewhere home.
    void setHomeState(HomeState state);

    // Redraws, for after `data` has been written.
    void setMoneyOr();
    void updateVIPShow();
    /// Also restarts the energy countdown.
    void setLife();
    /// Everything. `withGain` shows the experience as it was before the last fight, with the gain marked.
    void updateExpAndLifeOr(bool withGain = false);
    /// Counts the last fight's experience up.
    void setActionExpBar();
    void setTaskTipNum(int count);

    /// Writes the silver and redraws it.
    void updateMoney(int money);
    /// Writes the gold and redraws it.
    void updateGold(int gold);

    bool guidePackBtn();
    bool guideTaskBtn() { return guideTap(taskBtn_.get()); }
    bool guideTeamBtn() { return guideTap(teamBtn_.get()); }
    bool guideHomeBtn() { return guideTap(fightBtn_.get()); }

    PlayerBaseRecord data;
    GlobalDatas globalDatas;
    /// The experience before the last fight.
    double lastCurExp = 0, lastMaxExp = 0;

private:
    void buildBand(Scope& ui);
    void buildButtons(Scope& ui);
    void underLock(void (*action)());
    void countDown();

    Pooled<Scope> container_;
    Ref<Scope> buttons_;
    Ref<GSimpleButton> homeBtn_, fightBtn_, teamBtn_, taskBtn_, packBtn_, optionsBtn_;
    Ref<GProgressBar> lifeBar_, expBar_;
    Ref<GTextField> level_, name_, vip_, gold_, money_, countdown_;
    HomeState activeState = IN_HOME;
    Connection refill_, lock_;
};

inline TitleUI& topBar() {
    return TitleUI::getInstance();
}

inline PlayerBaseRecord& player() {
    return topBar().data;
}

/// Opens a feature screen with the current screen as its way back and as the last module, and hides the bar's buttons.
void openFeature(const std::function<void(BaseView* wayBack)>& open);
/// For a feature that its reply opens: the current screen becomes the last module.
void markLastModel();
/// Back to the last module, or home when none has been recorded.
void closeFeature();
/// Back to the current screen's way back, with the bar put up first so that the screen returned to decides which of
/// its buttons show. False, with nothing changed, when there is no way back.
bool backWithTopBar();

}  // namespace talvero
