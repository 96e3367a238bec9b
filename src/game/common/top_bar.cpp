/*
 * Builds the bar with the player's figures and the navigation buttons, keeps it up to date, and
 * offers helpers for opening features and coming back from them. Setters may run before the bar is
 * built: values they are given are stored, and the widgets are filled when it is. A one-second
 * timer counts down to the next energy refill.
 */
#include "game/common/top_bar.h"

#include <fmt/format.h>

#include "core/app_config.h"
#include "core/util.h"
#include "game/common/pack_store.h"
#include "game/common/routes.h"
#include "platform/numbers.h"
#include "widgets/prompts.h"

namespace talvero {
namespace {

constexpr Rect kAnnouncementStrip{30, 3, 578, 32};
constexpr int kTutorialAntique = 20000138;

void openAsModule(const std::function<void(BaseView*)>& open) {
    BaseView* from = navigator().getCurrentView();
    open(from);
    // A door that only sends a request leaves the current view as it was, and then the last model
    // stays too.
    if (navigator().getCurrentView() != from) navigator().setLastModel(from);
}

}  // namespace

void openFeature(const std::function<void(BaseView*)>& open) {
    // Hidden before the door opens, so that a screen that shows them on entering has the last
    // word.
    topBar().hideBtns();
    openAsModule(open);
}

void markLastModel() {
    // Serves doors whose screen comes with a later reply: a comparison right after the call would
    // see no change, so the mark is set beforehand.
    navigator().setLastModel(navigator().getCurrentView());
}

void closeFeature() {
    if (!navigator().closeCurModel()) goHome();
}

bool backWithTopBar() {
    const BaseView* current = navigator().getCurrentView();
    // Tested before the bar is shown, so that a call with nowhere to go back to changes nothing.
    if (!current || !current->preView) return false;
    topBar().show();
    return navigator().back();
}

void TitleUI::init() {
    if (isBuilt()) return;
    container_ = CorePool::getInstanceFromPool<Scope>();
    container_->setMouseEnable(false, true);
    buildBand(*container_);
    buttons_ = container_->group();
    buildButtons(*buttons_);
    // The labels were created blank and get their first values here.
    updateExpAndLifeOr();
    show();
}

void TitleUI::buildBand(Scope& ui) {
    expBar_ =
        ui.add<GProgressBar>(BarStyle{.frame = Frames::getAlpha(), .frameSize = {225, 21}, .fill = {0, 3, 225, 15}});
    expBar_->at({104, 96});
    ui.icon("21.png");
    // The band frames the bar, but the bar's figures are taller than its window.
    ui.group().at(expBar_->position()).addChild(expBar_->barText.fitted(225));

    lifeBar_ = ui.add<GProgressBar>(BarStyle{.bar = Frames::getYellow0()}).at({385, 96});
    countdown_ = ui.label("", F4).topRightAt({630, 68});
    level_ = ui.label("", F8).fitted(64).centredAt({50, 82});
    name_ = ui.label("", F9).fitted(170).at({106, 44});
    vip_ = ui.label("", F11).fitted(84).topRightAt({360, 44});
    gold_ = ui.label("", F3).fitted(86).anchoredAt({0, 0.5}, {406, 57});
    money_ = ui.label("", F3).fitted(92).anchoredAt({0, 0.5}, {534, 57});

    Scope& strip = ui.group();
    strip.setClip(kAnnouncementStrip);
    SystemAnouncement::getInstance().attach(strip.label("", F3).at({AppConfig::AppW, 2}));
}

void TitleUI::buildButtons(Scope& ui) {
    constexpr double kRow = 856;
    ui.icon("29.png").at({0, 850});
    homeBtn_ = ui.iconButton("56.png").at({18, kRow}).onTap([this] { underLock(goHome); });
    // Shares its place with the home button; setHomeState shows one at a time.
    fightBtn_ = ui.iconButton("51.png").at({18, kRow}).onTap([this] { underLock(openWorldMap); });
    teamBtn_ = ui.iconButton("73.png").at({120, kRow}).onTap([] { openFeature(openTeam); });
    taskBtn_ = ui.iconButton("53.png").at({220, kRow}).onTap([] { openFeature(openTasks); });
    packBtn_ = ui.iconButton("54.png").at({322, kRow}).onTap([] { openFeature(openPack); });
    ui.iconButton("52.png").at({426, kRow}).onTap([] {
        markLastModel();
        openFriends();
    });
    ui.iconButton("78.png").at({530, kRow}).onTap([] {
        markLastModel();
        openGuild();
    });
    ui.iconButton("74.png").at({560, 770}).onTap([] { openAsModule(openChat); });
    optionsBtn_ = ui.iconButton("55.png").at({562, 136}).onTap([] { openFeature(openOptions); });
}

void TitleUI::underLock(void (*action)()) {
    // The timer's body is empty: only its being active counts. Home and map share it, so a tap on
    // either within a second of the other gets the prompt.
    if (lock_.active()) return prompt("请稍后重试");
    lock_ = timers().after(1s, [] {});
    action();
}

void TitleUI::show(bool showButtons) {
    if (!isBuilt()) return;
    // Index 0 puts the bar beneath the layer's other children, such as a talk, which also uses
    // LAYER_TOP.
    Scene::layer(LAYER_TOP).addChildAt(*container_, 0);
    if (showButtons) showBtns();
}

void TitleUI::hide() {
    if (isBuilt()) container_->removeFromParent();
    // Hiding the buttons as well lets a later show(false) bring back the band without them.
    hideBtns();
}

void TitleUI::showBtns() {
    if (!isBuilt()) return;
    buttons_->setVisible(true);
    optionsBtn_->setVisible(navigator().getCurrentView() == &homeView());
    setHomeState(activeState);
}

void TitleUI::hideBtns() {
    if (isBuilt()) buttons_->setVisible(false);
}

void TitleUI::setHomeState(HomeState state) {
    // Kept even before the bar exists; showBtns applies it later.
    activeState = state;
    if (!isBuilt()) return;
    fightBtn_->setVisible(state == IN_HOME);
    homeBtn_->setVisible(state == IN_FIGHT);
}

void TitleUI::setMoneyOr() {
    if (!isBuilt()) return;
    gold_->setText(std::to_string(data.gold));
    money_->setText(std::to_string(data.money));
}

void TitleUI::updateMoney(int money) {
    data.money = money;
    setMoneyOr();
}

void TitleUI::updateGold(int gold) {
    data.gold = gold;
    setMoneyOr();
}

void TitleUI::updateVIPShow() {
    if (isBuilt() && data.vipLevel > 0) vip_->setText(fmt::format("VIP {}", data.vipLevel));
}

void TitleUI::setLife() {
    if (!isBuilt()) return;
    const double cur = data.cur_life, max = data.max_life;
    // The second bar gets the energy beyond the maximum: with 120 of 100 it is given 20 out of
    // 100.
    lifeBar_->setPercentBar({.ratio = ratio(cur, max),
                             .text = GProgressBar::fraction(cur, max),
                             .textOffsetX = 40,
                             .ratio2 = ratio(cur - max, max),
                             .bar2AfterBar = false});
    const bool refilling = data.backTime > 0 && cur < max;
    countdown_->setText(refilling ? Util::formatDate3(data.backTime) : "");
    // When nothing is refilling, an empty connection takes the place of the running countdown.
    refill_ = refilling ? timers().every(1s, [this] { countDown(); }) : Connection();
}

void TitleUI::countDown() {
    // Starting from 3, the ticks show 2 and 1, and the third clears the text and asks for the
    // refill.
    if (data.backTime > 1) return countdown_->setText(Util::formatDate3(--data.backTime));
    data.backTime = 0;
    // Stopped before the request, so that further ticks cannot repeat it while the reply is on its
    // way.
    refill_.cancel();
    countdown_->setText("");
    if (data.cur_life < data.max_life) requestEnergyRefill();
}

void TitleUI::updateExpAndLifeOr(bool withGain) {
    if (!isBuilt()) return;
    level_->setText(std::to_string(data.expLevel));
    name_->setText(data.name);
    // With a gain, the main bar stands at the figures from before the fight and the second bar
    // adds the difference: from 40 to 70 of 100 gives 40 and 30. Without one the second part is 0.
    const double cur = withGain ? lastCurExp : data.cur_exp, max = withGain ? lastMaxExp : data.max_exp;
    expBar_->setPercentBar(
        {.ratio = ratio(cur, max), .text = GProgressBar::fraction(cur, max), .ratio2 = ratio(data.cur_exp - cur, max)});
    updateVIPShow();
    setLife();
    setMoneyOr();
}

void TitleUI::setActionExpBar() {
    // Relies on the old figures that launchFight saved before it took over the new player record.
    if (isBuilt()) expBar_->setPerProcessBar(lastCurExp, data.cur_exp, lastMaxExp, data.max_exp, data.cur_exp);
}

void TitleUI::setTaskTipNum(int count) {
    if (isBuilt()) taskBtn_->setTipNumber(count, {54, 0});
}

bool TitleUI::guidePackBtn() {
    if (!isBuilt()) return false;
    // Done before the player is guided to the pack, so that this antique already heads the
    // antiques when the pack opens.
    packStore().sortAncientTop(kTutorialAntique);
    return guideTap(packBtn_.get());
}

}  // namespace talvero
