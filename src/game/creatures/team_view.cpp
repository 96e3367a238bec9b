/*
 * Edits the line-up as an array of creature IDs by slot, 0 for an empty one, beside a second copy
 * of what was last sent or read. Presses and buttons change the selection or the array, and
 * `setProperty` redraws the screen from both. `place` and `leave` go through `getLastPos`, which
 * sends only when the copies differ, so moves by dragging travel with the next of these calls. The
 * figures wander between slots, and `curPosID` links a figure to its place in the array.
 */
#include "game/creatures/team_view.h"

#include <fmt/format.h>

#include "game/common/pack_store.h"
#include "game/common/routes.h"
#include "game/common/top_bar.h"
#include "game/creatures/attribute_handler.h"
#include "game/creatures/equipment.h"
#include "game/creatures/team_picker.h"
#include "widgets/prompts.h"

namespace talvero {
namespace {

/// Where a dragged creature lands. The gaps between the boxes belong to no slot.
constexpr std::array<Rect, kLineUpSlots> kDropBoxes{{{25, 280, 221, 201},
                                                     {250, 280, 166, 201},
                                                     {420, 280, 196, 201},
                                                     {25, 485, 181, 201},
                                                     {210, 485, 166, 201},
                                                     {380, 485, 236, 201}}};

int mainCreatureID() {
    for (const PetRecord& pet : packStore().pets()) {
        if (pet.isMainPet) return pet.gameID;
    }
    return 0;
}

}  // namespace

int TeamView::getObjMaxCount() {
    return std::clamp(player().expLevel / 2 + 2, 3, kLineUpSlots);
}

void TeamView::entered() {
    CreatureScreen::entered();
    // Coming back from a picker finds `editing_` still true and keeps the unsent moves. The
    // line-up is read from the store only on the first entry and after `leave`.
    if (!std::exchange(editing_, true)) readLineUp();
}

void TeamView::dropMissing() {
    const auto missing = [](int gameID) { return !packStore().pet(gameID); };
    // Both copies are emptied alike, so the loss does not count as a difference in `getLastPos`.
    std::ranges::replace_if(curPosArray, missing, 0);
    std::ranges::replace_if(lastPos, missing, 0);
}

void TeamView::readLineUp() {
    curPosArray = {};
    for (const PetRecord& pet : packStore().pets()) {
        if (pet.isInTeam >= 0 && pet.isInTeam < kLineUpSlots) curPosArray[pet.isInTeam] = pet.gameID;
    }
    // The copies start out equal, so a visit without changes sends nothing.
    lastPos = curPosArray;
}

void TeamView::build(Scope& ui) {
    ui.panel("队伍");
    closeBtn_ = ui.closeButton().onTap([this] { leave(); });
    ui.backButton().onTap([this] { leave(); });
    board_ = ui.add<FormationBoard>();
    ui.label("上阵", F17).anchoredAt({1, 0.5}, {528, 668});
    count_ = ui.label("", F16).anchoredAt({0, 0.5}, {534, 668});
    buildDetails(ui);
    buildActions(ui);
    buildSlots(ui);
    setProperty();
    ui.hold(packStore().changed.connect([this](int) { setProperty(); }));
}

void TeamView::buildSlots(Scope& ui) {
    for (int slot = 0; slot < kLineUpSlots; ++slot) {
        PlayerElement& element = ui.add<PlayerElement>(slot);
        elements_[slot] = element;
        // Only an empty slot is filled this way; a creature is replaced through "替换".
        element.jiaContainer.onTap([this, &element] {
            if (curPosArray[element.curPosID] == 0) openPicker(element.curPosID);
        });
        // `curPosID` is read at the press instead of capturing `slot`, because a drag moves the
        // figure to other slots.
        element.onSelect = [this, &element] {
            proData = curPosArray[element.curPosID];
            setProperty();
        };
        element.onDrop = [this, &element](Point drop) { chagePlayer(drop, element); };
    }
}

void TeamView::buildDetails(Scope& ui) {
    details_ = ui.add<CreatureDetails>(184, ItemSlot::Plus::WhileEmpty);
    details_->antique.onTap([this] { openEquipment(proData, GameConfig::TYPE_ANTIQUE); });
    details_->portrait.onTap([this] { showAttributes(); });
    details_->book.onTap([this] { openEquipment(proData, GameConfig::TYPE_BOOK); });
}

void TeamView::buildActions(Scope& ui) {
    double x = 51;
    const auto button = [&](std::string_view label) -> GSimpleButton& {
        // Uses the old `x` and steps on, which puts the five buttons at 51, 161, 271, 381 and 491.
        return ui.button(label, "39.png").at({std::exchange(x, x + 110), kButtonRow});
    };
    enum Main { MainToo, NotMain };
    const auto action = [&](std::string_view label, Main main, std::function<void(int slot)> act) {
        button(label).onTap([=, this] {
            // With nothing fielded selected it ends here, so a `proData` of 0 does not reach the
            // comparison below, where `mainCreatureID` may be 0 too.
            const std::optional<int> slot = slotOf(proData);
            if (!slot) return prompt("请选择契兽");
            if (main == NotMain && proData == mainCreatureID()) return prompt(fmt::format("主契兽不可{}", label));
            act(*slot);
        });
    };
    action("吞噬", NotMain, [this](int) { openPetDevour(proData, this); });
    action("培养", MainToo, [this](int) { openCultivation(proData, this); });
    action("替换", NotMain, [this](int slot) { openPicker(slot); });
    action("卸下", NotMain, [this](int slot) {
        place(0, slot);
        // `place` draws nothing and has set the selection to 0; this redraws and falls back to the
        // main creature.
        setProperty();
    });
    button("详情").onTap([this] { showAttributes(); });
}

void TeamView::setProperty() {
    dropMissing();
    if (!isFielded(proData)) proData = mainCreatureID();

    const PackStore& store = packStore();
    std::int64_t allZhanDouLi = 0;
    for (const Ref<PlayerElement>& element : elements_) {
        const PetRecord* pet = store.pet(curPosArray[element->curPosID]);
        element->setCreature(pet);
        element->setShowHole(pet && pet->gameID == proData);
        if (pet) allZhanDouLi += pet->fightPower;
    }
    board_->setFightPower(allZhanDouLi);
    count_->setText(fmt::format("{}/{}", curCount(), getObjMaxCount()));

    const PetRecord* selected = store.pet(proData);
    details_->show(selected, "Lv ");
    details_->antique.show(selected ? store.item(selected->equItemID) : nullptr);
    details_->book.show(selected ? store.item(selected->equBookID) : nullptr);
}

int TeamView::curCount() const {
    // Asks the store, so an ID whose creature has just left it is not counted.
    return static_cast<int>(
        std::ranges::count_if(curPosArray, [](int gameID) { return packStore().pet(gameID) != nullptr; }));
}

std::optional<int> TeamView::slotOf(int gameID) const {
    const auto found = std::ranges::find(curPosArray, gameID);
    // Without this test, 0 would match the first empty slot.
    if (gameID == 0 || found == curPosArray.end()) return std::nullopt;
    return static_cast<int>(found - curPosArray.begin());
}

void TeamView::place(int gameID, int slot) {
    dropMissing();
    // Replacing 12 with 30 selects 30, and filling an empty slot leaves the selection alone.
    // Emptying a slot sets it to 0, which the next `setProperty` turns into the main creature.
    if (std::exchange(curPosArray[slot], gameID) != 0) proData = gameID;
    getLastPos();
}

void TeamView::chagePlayer(Point drop, PlayerElement& source) {
    const int from = source.curPosID;
    for (const Ref<PlayerElement>& target : elements_) {
        const int to = target->curPosID;
        if (!kDropBoxes[to].contains(drop)) continue;
        // Empty slots have a figure too, so a move to one is also a swap. From slot 0 to slot 1
        // the two IDs change places, the other figure goes to 0 and this one to 1.
        std::swap(curPosArray[from], curPosArray[to]);
        target->moveToSlot(from);
        return source.moveToSlot(to);
    }
    // Dropped outside all the boxes, the figure returns to its own slot.
    source.moveToSlot(from);
}

void TeamView::getLastPos() {
    // `lastPos` takes the new line-up while its old value is compared, so a second call in a row
    // sends nothing.
    if (std::exchange(lastPos, curPosArray) != curPosArray) AttributeHandler::getInstance().sendTeamChange(lastPos);
}

void TeamView::leave() {
    getLastPos();
    editing_ = false;
    backWithTopBar();
}

void TeamView::openPicker(int slot) {
    auto& picker = team::QiShouPackView::getInstance();
    picker.posID = slot;
    // 0 for an empty slot, which makes the picker check the limit.
    picker.gameID = curPosArray[slot];
    navigator().setCurrentView(picker, this);
}

void TeamView::showAttributes() {
    if (const PetRecord* pet = packStore().pet(proData)) openAttributeView(*pet, this);
}

bool TeamView::guideSelectPet() {
    // This is the figure that was built second, wherever it stands now. If it holds no creature
    // nothing is selected, yet the result is still true.
    if (isBuilt()) elements_[1]->select();
    return isBuilt();
}

}  // namespace talvero
