/*
 * Shows the store one tab at a time and leads from each record to its actions. `curTabIndex`
 * decides nearly everything: the main type listed, the kind of row and the footer buttons. A tap
 * on a tab therefore rebuilds the whole screen, while a store change only reloads the list. Row
 * handlers capture an id or a copy of the record, not a reference into the store, since they run
 * long after the row was built.
 */
#include "game/pack/pack_view.h"

#include <fmt/format.h>

#include "display/rich_text.h"
#include "game/common/pack_store.h"
#include "game/common/routes.h"
#include "game/common/top_bar.h"
#include "game/pack/compose_view.h"
#include "game/pack/item_tips.h"
#include "game/pack/pack_handler.h"
#include "game/pack/pack_rows.h"
#include "game/pack/sale_view.h"
#include "widgets/top_ui.h"

namespace talvero {
namespace {

using namespace GameConfig;

// Indexed by `PackUIView::Tab`, so both must keep the same order: `TYPE_SP` is 1 and gives
// `TYPE_CHIP`.
constexpr std::array kTabTypes = {TYPE_PET, TYPE_CHIP, TYPE_ANTIQUE, TYPE_BOOK, TYPE_ITEM};
constexpr Point kFooterAction{348, 885};

// Shared by summoning and breaking through, which differ in cost, outcome text and request.
// Nothing is sent until "确定" runs `send`.
void confirmFragmentUse(int fragments, int money, const std::string& outcome, Action send) {
    showDialog({.desp = fmt::format("消耗   {}碎片\n消耗   {}银币\n{}", fragments, money, outcome),
                .leftBtnText = "确定",
                .leftCHandler = std::move(send),
                .rightBtnText = "取消",
                .topWidth = 540})
        .setDespPosx();
}

void showPotent(const ItemRecord& fragments) {
    confirmFragmentUse(fragments.potentialUpCounts, fragments.potentialUpMoney, "提升潜力等级",
                       [gameID = fragments.gameID] { PackHandler::getInstance().sendFragmentBreak(gameID); });
}

void showSummon(const ItemRecord& fragments) {
    // The name is escaped because it is put into the dialog's text, where markup characters of its
    // own could be taken for formatting.
    confirmFragmentUse(fragments.summonCounts, fragments.summonNeedMoney, "召唤   " + escapeMarkup(fragments.name),
                       [gameID = fragments.gameID] { PackHandler::getInstance().sendFragmentSummon(gameID); });
}

// The icon works for a stack of any size, but the button gets its handler only when there are
// enough fragments. `breaksThrough` is read now, so the dialog asked for is the one that matches
// the caption on the button.
void buildFragmentRow(Scope& row, const ItemRecord& fragments) {
    const FragmentElement& element = row.add<FragmentElement>(fragments);
    element.image.onTap([code = fragments.fromPet] { PackHandler::getInstance().sendPetByFragment(code); });
    if (!element.summonBtn) return;
    element.summonBtn->onTap([fragments, ask = element.breaksThrough ? showPotent : showSummon] { ask(fragments); });
}

void buildAncientRow(Scope& row, const ItemRecord& item) {
    row.add<AncientElement>(item).image.onTap([item] { AnceintTip::init(item); });
    row.iconButton("34.jpg").at(PackElementP::kUpperButton).onTap([gameID = item.gameID] {
        AnceintTip::openSwallowView(gameID);
    });
}

}  // namespace

void PackUIView::build(Scope& ui) {
    topBar().hideBtns();
    ui.panel("背包");
    ui.innerFrame({24, 333, 590, 536});
    ui.backButton().onTap([] { navigator().back(); });
    ui.closeButton().at({22, 210}).onTap([] { navigator().closeCurModel(); });
    // The new tab is stored before `rebuild`, because `build` and the footer read it.
    tabs_ = ui.tabs("18.png", F15, "契兽,碎片,古物,古籍,道具", curTabIndex, [this](int tab) {
                  curTabIndex = static_cast<Tab>(tab);
                  rebuild();
              }).at({48, 278});
    list_ = ui.rows({33, 341, 573, 520}, PackElementP::kPitch);
    buildFooter(ui);

    // `list_` must be set before this connection and the first `reload`, as both end up using it.
    ui.hold(packStore().changed.connect([this](int mainType) {
        // A fragment row fixes its mode when it is built, by looking for the creature in the
        // store. A newly gained creature can turn "召唤" into "突破", so the fragment tab also reloads
        // on creature changes.
        const bool changesFragmentModes = curTabIndex == TYPE_SP && mainType == TYPE_PET;
        if (mainType == shownType() || changesFragmentModes) reload();
    }));
    reload();
}

// The second button depends on the tab: fragments are composed, props have none, and creatures,
// antiques and books are sold.
void PackUIView::buildFooter(Scope& ui) {
    ui.button("整理", "39.png").at({478, 885}).onTap([this] {
        // Only the creature tab sorts creatures. Each other tab sorts the items as a whole, not
        // just the type in view.
        curTabIndex == TYPE_QS ? packStore().sortPets() : packStore().sortItems();
        list_->toTop();
    });
    if (curTabIndex == TYPE_SP) {
        ui.button("合成", "39.png").at(kFooterAction).onTap([this] {
            navigator().setCurrentView(FragmentCompUIView::getInstance(), this);
        });
    } else if (curTabIndex != TYPE_DJ) {
        ui.button("出售", "39.png").at(kFooterAction).onTap([this] {
            // Creatures can be sold at once, but the item tabs wait until the store has loaded.
            if (curTabIndex != TYPE_QS && !packStore().isLoaded()) return;
            // The type is set before the switch because the sale screen chooses its records and
            // rows by it.
            SaleUIView::getInstance().setToSaleItems(shownType());
            navigator().setCurrentView(SaleUIView::getInstance(), this);
        });
    }
}

int PackUIView::shownType() const {
    return kTabTypes[curTabIndex];
}

void PackUIView::reload() {
    if (curTabIndex == TYPE_QS) return showPets();
    // The list gets ids, and each record is looked up when its row is built. An id must therefore
    // still be in the store at that moment.
    list_->show(packStore().itemIDs(shownType()),
                [this](Scope& row, int gameID) { buildItemRow(row, *packStore().item(gameID)); });
}

void PackUIView::showPets() {
    const std::vector<int> gameIDs = packStore().petIDs();
    // One row more than there are creatures: the last index holds the button to the summoning
    // screen, which is the only row when the player has none. The ids are captured by value, so
    // the builder does not depend on this call's local.
    list_->showRows(gameIDs.size() + 1, [this, gameIDs](Scope& row, std::size_t index) {
        if (index < gameIDs.size()) return buildPetRow(row, *packStore().pet(gameIDs[index]));
        row.button("去唤灵", "31.png").at({162, 30}).onTap([this] { openSummon(this); });
    });
    constexpr double kButtonRowHeight = 90;
    // The button row is lower than the others, so the height is worked out by hand: three
    // creatures give 3 * 130 + 90 = 480 instead of 4 * 130 = 520.
    list_->setScrollContainerH(static_cast<double>(gameIDs.size()) * PackElementP::kPitch + kButtonRowHeight);
}

void PackUIView::buildPetRow(Scope& row, const PetRecord& pet) {
    const int gameID = pet.gameID;
    row.add<PetElement>(pet).image.onTap([this, pet] { openAttributeView(pet, this); });
    row.iconButton("35.jpg").at(PackElementP::kLowerButton).onTap([this, gameID] { openCultivation(gameID, this); });
    // The main creature gets no devour button, only its attributes and cultivation.
    if (pet.isMainPet) return;
    row.iconButton("34.jpg").at(PackElementP::kUpperButton).onTap([this, gameID] { openPetDevour(gameID, this); });
}

// `reload` sends creatures elsewhere, so after the fragment and prop checks only antiques and
// books are left.
void PackUIView::buildItemRow(Scope& row, const ItemRecord& item) {
    if (curTabIndex == TYPE_SP) return buildFragmentRow(row, item);
    if (curTabIndex != TYPE_DJ) return buildAncientRow(row, item);
    row.add<PropElement>(item).image.onTap([item] { PropTip::init(item); });
    if (item.enableUse) row.iconButton("38.jpg").at(PackElementP::kMiddleButton).onTap([this, item] { useProp(item); });
}

// `isUseModule` picks the target: 0 opens a dialog for the prop itself, the listed values open the
// feature that uses it, and any other value does nothing. The devour screen gets 0 for the
// creature and the prop's code instead.
void PackUIView::useProp(const ItemRecord& prop) {
    switch (prop.isUseModule) {
        case 0: return OpensTip::getInstance().init(prop);
        case USE_OPEN_TYPE1: return openPetDevour(0, this, prop.code);
        case USE_OPEN_TYPE2: return resumeCultivation(this);
        case USE_OPEN_TYPE3: return openChat(this);
        case USE_OPEN_TYPE4: return openLadder();
        case USE_OPEN_TYPE5: return openResonanceSummon(this);
        case USE_OPEN_TYPE6: return openLuckyWheel();
        case USE_OPEN_TYPE7: return openTower(this, MAIN_TYPE_BOSS);
        case USE_OPEN_TYPE8: return openTower(this, MAIN_TYPE_EXCHANGE);
    }
}

bool PackUIView::guideTab() {
    constexpr Point kOnAntiqueTab{270, 30};
    return guideTap(tabs_.get(), kOnAntiqueTab);
}

// Checks the tab first, because on the others the same search could find a button with a different
// purpose. It returns false before the list has been built.
bool PackUIView::guideSwallow() {
    const bool showsAncients = curTabIndex == TYPE_GW || curTabIndex == TYPE_GJ;
    return list_ && showsAncients && guideTap(list_->find<GSimpleButton>(1));
}

}  // namespace talvero
