/*
 * Shows one creature about to devour another, asks the server what would come of it, and plays the
 * result once the player commits. The `DateObj` fields hold the visit and outlast the widgets:
 * callers and pickers write them, and `build` draws from them. With a full meal, drawing either
 * creature or choosing a pill sends a preview, which is answered through `getDate`. `commit` sends
 * the real request, and `returnOK` forgets the food, animates and shows the new figures.
 */
#include "game/creatures/pet_devour_view.h"

#include "game/common/pack_store.h"
#include "game/creatures/devour_picker.h"
#include "game/creatures/phagocytosis_handler.h"
#include "game/creatures/pill_chooser.h"
#include "widgets/top_ui.h"

namespace talvero {
namespace {

constexpr std::string_view kHelp =
    "1.契兽通过吞噬提升的等级，不能超过玩家阅历等级的3倍。\n"
    "2.吞噬其他契兽可以获得额外的经验。\n"
    "3.吞噬4星及以上的契兽，可继承它的部分潜力等级和培养属性；星级相同则全部继承。\n"
    "4.被吞噬的契兽将永久消失。\n"
    "5.使用吞噬丹可以提高吞噬的效率。";

}  // namespace

void PhagocytosisUIView::Seat::build(Scope& ui, Point position, Action onTap) {
    slot = ui.add<ItemSlot>(ItemSlot::Plus::Always).at(position).onTap(std::move(onTap));
    title = ui.label("", F6).fitted(156).centredAt({slot->centre().x, 549});
    name = ui.label("", F6).fitted(156).centredAt({slot->centre().x, 578});
}

void PhagocytosisUIView::Seat::show(const PetRecord* pet) const {
    slot->show(pet);
    title->setText(pet ? pet->title : "");
    name->setText(pet ? pet->name : "");
}

// Also drops the food and the pill chosen on the screen, since both belong to the visit before. It
// draws nothing, so it has to run before the build that is to show the new visit.
void PhagocytosisUIView::setTunData(int devourerID, std::optional<DevourPill> usedPill) {
    DateObj0 = devourerID;
    DateObj1 = 0;
    DateObj2.reset();
    DateObj2_1 = usedPill;
}

void PhagocytosisUIView::build(Scope& ui) {
    ui.panel("契兽吞噬");
    ui.innerFrame(kInnerFrame);
    ui.icon("106.png").at(kContent);
    ui.closeButton().onTap([this] {
        // By the next visit the food may be locked, fielded or gone, and the pills used up.
        DateObj1 = 0;
        DateObj2.reset();
        DateObj2_1.reset();
        navigator().closeCurModel();
    });
    ui.backButton().onTap([] { navigator().back(); });
    addHelpButton(ui, [] { shuoTip(kHelp); });
    ui.button("吞噬", "39.png").at({272, kButtonRow}).onTap([this] { commit(); });

    devourer_.build(ui, {93, 419}, [this] { chooseDevourer(); });
    food_.build(ui, {443, 419}, [this] { chooseFood(); });
    pillSlot_ = ui.add<ItemSlot>(ItemSlot::Plus::Always, "吞噬丹").at({443, 736}).onTap([this] { choosePill(); });
    buildPreview(ui);
    // The pill comes first because `requestPreview` sends `shownPill_`, which would otherwise
    // still be that of the last visit.
    showPill();
    if (DateObj2 || shownPill_ != DevourPill::None) requestPreview();
    showDevourer();
    showFood();
}

void PhagocytosisUIView::buildPreview(Scope& ui) {
    inheritanceHint_ = ui.label("吞噬4星以上契兽可继承潜力等级和培养属性.", F11).centredAt({320, 311}).shown(false);
    ui.label("等级", F25).at({60, 622});
    ui.label("潜力", F25).at({60, 660});
    ui.label("经验", F25).at({60, 698});
    levels_ = ui.group().at({128, 622});
    gauge_ = ui.add<DevourGauge>(Point{130, 704}, Point{60, 802}, Frames::getRed0(), Frames::getYellow0());
    pillLine_ = ui.label("").at({60, 758});
}

void PhagocytosisUIView::showDevourer() {
    const PetRecord* devourer = packStore().pet(DateObj0);
    devourer_.show(devourer);
    if (!devourer) return;
    showLevels(devourer->level, devourer->potentialLV);
    gauge_->show(devourer->exp, devourer->maxExp);
    requestPreview();
}

void PhagocytosisUIView::showFood() {
    // A food that no longer suits the devourer shows as an empty slot, though its ID stays.
    food_.show(hasMeal() ? packStore().pet(DateObj1) : nullptr);
    requestPreview();
}

// The player's choice wins over the pill that led here, and that one over the best in the pack. A
// wanted pill that has run out becomes `None`, not the next best: with the last Advanced pill gone
// and Junior ones left, a choice of Advanced shows the line for 50%.
void PhagocytosisUIView::showPill() {
    const DevourPill wanted = DateObj2.value_or(DateObj2_1.value_or(bestPill()));
    shownPill_ = isAvailable(wanted) ? wanted : DevourPill::None;
    const PillKind& pill = pillKind(shownPill_);
    pillLine_->setText(pill.inUse);
    if (DateObj2 && shownPill_ != DevourPill::None) {
        pillSlot_->show(pill.imageID, pill.quality);  // as the chooser showed it
    } else {
        pillSlot_->show(packStore().itemOfCode(pill.code));
    }
}

void PhagocytosisUIView::showLevels(int level, int potential, const DevourPreviewRecord* expected) {
    constexpr double kLine = 38;
    levels_->clear();
    levels_->label(levelText(level)).fitted(80);
    levels_->label(levelText(potential)).fitted(80).at({0, kLine});
    if (!expected) return;
    for (const double y : {0.0, kLine}) levels_->label("→").at({88, y});
    levels_->label(levelText(expected->lev), F11).at({136, 0});
    levels_->label(levelText(expected->potentialLV), F11).at({136, kLine});
}

void PhagocytosisUIView::chooseDevourer() {
    // Passing `DateObj2_1` back in keeps the pill that led here. The food is dropped with the old
    // devourer, since `isFood` judges it for one devourer.
    setTunData(0, DateObj2_1);
    PetUIView::getInstance().open(
        {.title = "吞噬者", .chosen = [this](const std::vector<int>& gameIDs) { DateObj0 = gameIDs.front(); }});
}

void PhagocytosisUIView::chooseFood() {
    if (!packStore().pet(DateObj0)) return;
    PetUIView::getInstance().open({.title = "被吞噬者",
                                   .selType = PetUIView::Role::Food,
                                   .TunData = DateObj0,
                                   .chosen = [this](const std::vector<int>& gameIDs) { DateObj1 = gameIDs.front(); }});
}

void PhagocytosisUIView::choosePill() {
    PhagocytosisTip::getInstance().init([this](DevourPill pill) {
        DateObj2 = pill;
        if (!isBuilt()) return;
        showPill();
        requestPreview();
    });
}

// Looked up anew on each call, as either creature may have left the store since it was chosen.
bool PhagocytosisUIView::hasMeal() const {
    const PetRecord* food = packStore().pet(DateObj1);
    return packStore().pet(DateObj0) && food && isFood(*food, DateObj0);
}

void PhagocytosisUIView::requestPreview() const {
    if (hasMeal()) PhagocytosisHandler::getInstance().sendPetEat(DateObj0, DateObj1, shownPill_);
}

void PhagocytosisUIView::commit() {
    if (!hasMeal()) return;
    // A pill that ran out after it was drawn goes out as `None`.
    PhagocytosisHandler::getInstance().sendEat(DateObj0, DateObj1,
                                               isAvailable(shownPill_) ? shownPill_ : DevourPill::None);
}

void PhagocytosisUIView::getDate(const DevourPreviewRecord& preview) {
    // The answer may arrive after the screen has closed or the meal has gone. Past this line both
    // lookups give a creature.
    if (!isBuilt() || !hasMeal()) return;
    const PetRecord& devourer = *packStore().pet(DateObj0);
    inheritanceHint_->setVisible(packStore().pet(DateObj1)->quality >= GameConfig::VIOLET_COLOR);
    showLevels(devourer.level, devourer.potentialLV, &preview);
    gauge_->preview(preview.exp, preview.upExp, preview.maxExp, preview.qian);
}

void PhagocytosisUIView::returnOK(const DevourPreviewRecord& result) {
    // Done before the check, so that a devoured creature is forgotten even with the screen gone.
    // From here on `hasMeal` is false, so the slot itself has to tell whether food was on show.
    DateObj1 = 0;
    if (!isBuilt() || !food_.slot->isFilled()) return;
    showLevels(result.lev, result.potentialLV);
    gauge_->runUp(result.exp, result.maxExp);
    const Point target = devourer_.slot->centre();
    playDevour(container(), *devourer_.slot, {{.from = food_.slot->centre(), .to = target, .facing = target}});
    food_.show(nullptr);
    // Reads the pack again, since the meal may have used up the pill.
    showPill();
}

}  // namespace talvero
