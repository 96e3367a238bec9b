/*
 * Runs the cultivation of one creature: ask for its record, draw it, roll, then save or cancel.
 * `entered` sends the request, and `setProperty` draws `data` and sets `drawn_`; from then on
 * changes of the creatures in the store redraw it. Until that the screen shows just its frame,
 * portrait area and currency choice. An unsaved result replaces the roll buttons and makes the
 * back and close buttons show a reminder, and the picker hands a new creature over through
 * `gameID`.
 */
#include "game/creatures/cultivation_view.h"

#include <fmt/format.h>

#include "game/common/pack_store.h"
#include "game/creatures/phagocytosis_handler.h"
#include "widgets/top_ui.h"

namespace talvero {
namespace {

constexpr std::string_view kHelp =
    "1.培养会消耗培养丹，提升契兽的三项基础属性。\n"
    "2.属性达到当前的培养上限后，便不再增长。\n"
    "3.提升契兽的潜力等级可以提高上限，上限也会随契兽的等级增长。";

// The captions are part of the backdrop, so these follow its layout.
constexpr Rect kPortraitArea{44, 293, 240, 260};
constexpr double kTableTop = 631, kTablePitch = 40;
constexpr double kValueColumn = 224, kChangeColumn = 384, kCapColumn = 524;
constexpr Point kSilverChoice{170, 797}, kGoldChoice{396, 797};

/// Markup: a gain in green with its plus sign, a loss in red.
std::string signedChange(int change) {
    // Zero counts as a gain and comes out as a green +0.
    return fmt::format("<font color='{}'>{:+}</font>", change >= 0 ? "#598a20" : "#fe2a1f", change);
}

void addColumn(Scope& ui, double x, const std::array<std::string, 3>& cells) {
    // The three rows are centred at 631, 671 and 711.
    for (double y = kTableTop; const std::string& cell : cells) {
        ui.markup(cell).fitted(150).centredAt({x, y});
        y += kTablePitch;
    }
}

void showHelp() {
    showDialog({.title = "培养", .desp = brown(kHelp), .leftBtnText = "关闭", .topWidth = 450}).setTitley(20);
}

void showReminder() {
    showDialog({.title = "请对本次培养结果进行操作", .leftBtnText = "关闭", .topWidth = 450, .btnsPosy = 180})
        .titletxt->setY(90);
}

}  // namespace

void PeiYangView::entered() {
    CreatureScreen::entered();
    // Whatever `data` still holds belongs to an earlier visit, so store changes must not draw it
    // before `setProperty` is called anew.
    drawn_ = false;
    // A creature that has left the store is dropped, and no request goes out for it.
    if (!packStore().pet(gameID)) gameID = 0;
    if (gameID != 0) PhagocytosisHandler::getInstance().sendOpenPeiYang(gameID);
}

void PeiYangView::build(Scope& ui) {
    ui.panel("培养");
    ui.icon("224.jpg").at(kInnerFrame.origin());
    ui.closeButton().onTap([this] { leave(); });
    ui.backButton().onTap([this] { leave(); });
    addHelpButton(ui, showHelp);
    values_ = ui.group();
    buildPortrait(ui);
    buildCurrencyChoice(ui);
    ui.hold(packStore().changed.connect([this](int mainType) {
        if (drawn_ && mainType == GameConfig::TYPE_PET) setProperty();
    }));
}

void PeiYangView::buildPortrait(Scope& ui) {
    Scope& area = ui.group().at(kPortraitArea.origin());
    area.setSize(kPortraitArea.size());
    plus_ = addPlusMark(area, kPortraitArea.size().centre());
    portrait_ = area.add<GBitmap>().centredAt(kPortraitArea.size().centre());
    // A second tap on whatever opened the screen must not lead straight on to the picker.
    area.after(10 * Scene::kFrame, [this, &area] {
        area.onTap([this] { navigator().setCurrentView(cultivation::QiShouPackView::getInstance(), this); });
    });
}

void PeiYangView::buildCurrencyChoice(Scope& ui) {
    GSelectButton& silver = ui.add<GSelectButton>("48.png").at(kSilverChoice);
    GSelectButton& gold = ui.add<GSelectButton>("48.png").at(kGoldChoice);
    const auto pay = [this, &silver, &gold](bool withSilver) {
        selectMoney = withSilver;
        silver.setCurSelected(withSilver);
        gold.setCurSelected(!withSilver);
    };
    silver.onTap([pay] { pay(true); });
    gold.onTap([pay] { pay(false); });
    // Marks the choice that was kept from before; true stands for silver.
    pay(selectMoney);
}

void PeiYangView::setProperty() {
    // Before the build there is no `values_` to draw into.
    if (!isBuilt() || gameID == 0) return;
    drawn_ = true;
    // The values have a group of their own, so that a redraw leaves the backdrop, the portrait and
    // the currency buttons in place.
    values_->clear();
    if (const PetRecord* pet = packStore().pet(gameID)) showCreature(*values_, *pet);
    showRecord(*values_);
    showActions(*values_);
}

void PeiYangView::showCreature(Scope& ui, const PetRecord& pet) {
    plus_->setVisible(false);
    portrait_->load(roleUrl(pet.imageID));
    ui.label(pet.title, F14).fitted(224).centredAt({452, 323});
    ui.label(pet.name, F14).fitted(224).centredAt({452, pet.isMainPet ? 337 : 351});
    for (double y = 402;
         const std::string& value : {fmt::format("Lv {}", pet.level), std::to_string(pet.quality),
                                     std::to_string(pet.fightPower), fmt::format("Lv {}", pet.potentialLV)}) {
        ui.label(value).fitted(160).anchoredAt({0, 0.5}, {430, y});
        y += 41;
    }
    // The store's value already contains the bonus, so it is taken out again: 120 with a bonus of
    // 20 reads 100 +20, and 95 with -5 reads 100 -5.
    const auto split = [](std::int64_t value, int bonus) {
        return fmt::format("{} {}", value - bonus, signedChange(bonus));
    };
    addColumn(ui, kValueColumn,
              {split(pet.energy, data.tiLi1), split(pet.force, data.wuLi1), split(pet.intelligence, data.zhiLi1)});
}

void PeiYangView::showRecord(Scope& ui) const {
    using std::to_string;
    addColumn(ui, kChangeColumn, {signedChange(data.tiLi2), signedChange(data.wuLi2), signedChange(data.zhiLi2)});
    addColumn(ui, kCapColumn, {to_string(data.tiLi3), to_string(data.wuLi3), to_string(data.zhiLi3)});
    ui.label(to_string(data.useNum)).fitted(36).centredAt({249, 770});
    ui.label(fmt::format("当前培养丹数量 {}", data.curNum)).fitted(270).anchoredAt({0, 0.5}, {320, 770});
    constexpr Point kBesideRadio{56, 26};
    ui.label(fmt::format("{} 银币", data.money)).fitted(160).anchoredAt({0, 0.5}, kSilverChoice + kBesideRadio);
    ui.label(fmt::format("{} 金币", data.yuanBao)).fitted(140).anchoredAt({0, 0.5}, kGoldChoice + kBesideRadio);
}

void PeiYangView::showActions(Scope& ui) const {
    constexpr Point kLeft{210, kButtonRow + 25}, kRight{430, kButtonRow + 25};
    const PhagocytosisHandler* handler = &PhagocytosisHandler::getInstance();
    // An unsaved result has to be kept or thrown away before another roll is offered.
    if (data.isPeiyang) {
        ui.button("保存", "39.png").centredAt(kLeft).onTap([=, this] { handler->sendSavePeiYang(gameID); });
        ui.button("取消", "39.png").centredAt(kRight).onTap([=, this] { handler->sendCancelPeiYang(gameID); });
        return;
    }
    // Creature and currency are read at the tap, so a changed choice counts without a redraw.
    const auto roll = [=, this](bool tenTimes) { handler->sendPeiYang(gameID, selectMoney, tenTimes); };
    ui.button("培养1次", "32.png").centredAt(kLeft).onTap([roll] { roll(false); });
    ui.button("培养10次", "32.png").centredAt(kRight).onTap([roll] { roll(true); });
}

void PeiYangView::leave() const {
    // Without the test of `drawn_`, a result left from an earlier creature could hold the player
    // here.
    if (drawn_ && data.isPeiyang) return showReminder();
    navigator().back();
}

void cultivation::QiShouPackView::confirm(const std::vector<int>& gameIDs) {
    // Set before going back, so that `entered` asks for the new creature. The list must not be
    // empty, as its first id is taken unchecked.
    PeiYangView::getInstance().setGameID(gameIDs.front());
    navigator().back();
}

}  // namespace talvero
