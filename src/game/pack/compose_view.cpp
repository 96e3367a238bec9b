/*
 * Shows the six slots of the fragment forge, the cost and the buttons that fill the slots or send
 * them off. Picks come in through setData(), either from the automatic choice here or from the
 * screen for picking by hand, and are checked against the store before the screen is rebuilt. Both
 * ways start with the star menu of askForStar(). Sending leaves the slots as they are; the handler
 * clears them when the reply arrives.
 */
#include "game/pack/compose_view.h"

#include <fmt/format.h>

#include "core/frames.h"
#include "game/common/pack_store.h"
#include "game/common/top_bar.h"
#include "game/pack/compose_handler.h"
#include "game/pack/fragment_select_view.h"
#include "game/pack/pack_rows.h"
#include "widgets/item_slot.h"
#include "widgets/prompts.h"
#include "widgets/top_ui.h"

namespace talvero {
namespace {

/// Two rows of three, the lower one shifted to the right.
constexpr Point slotPlace(std::size_t slot) {
    // Slot 4 has column 1 and row 1, which puts it at 54 + 160 + 40 = 254 across and 90 + 258 =
    // 348 down.
    const std::size_t column = slot % 3, row = slot / 3;
    return {54 + 160 * column + 40 * row, 90 + 258 * row};
}

// Any star other than 1 or 2 gets the third price; the menu offers 1 to 3.
int composeCost(int star) {
    const GlobalDatas& costs = topBar().globalDatas;
    return star == 1 ? costs.fraCompMoneyNeed1 : star == 2 ? costs.fraCompMoneyNeed2 : costs.fraCompMoneyNeed3;
}

void showHelp() {
    showDialog({.title = "碎片合成",
                .desp = "使用6个同品质的碎片合成更高品质的碎片！",
                .leftBtnText = "关闭",
                .topWidth = 560});
}

}  // namespace

// Keeps the slots all full or all empty: if the store no longer covers even one of the six picks,
// the other five are given up too.
void FragmentCompUIView::setData(FragmentPicks picks) {
    picks.dropMissing();
    picks_ = picks.isComplete() ? std::move(picks) : FragmentPicks();
    rebuild();
}

void FragmentCompUIView::left() {
    picks_ = FragmentPicks();
    starMenu_.close();
}

void FragmentCompUIView::build(Scope& ui) {
    topBar().hideBtns();
    ui.panel("碎片合成");
    ui.innerFrame({24, 272, 590, 600});
    ui.backButton().onTap([] { navigator().back(); });
    ui.closeButton().onTap([] { navigator().closeCurModel(); });

    Scope& forge = ui.group().at({32, 282});
    forge.icon("15.jpg");
    forge.iconButton("214.png").at({512, 12}).onTap(showHelp);
    buildSlots(forge);
    if (picks_.isComplete()) buildCost(forge);

    // With empty slots the button does nothing, so a request carries exactly six fragments.
    ui.button("合成", "39.png").centredAt({190, 912}).onTap([this] {
        if (picks_.isComplete()) FragmentCompHandler::getInstance().sendFragmentComp(picks_.groups());
    });
    ui.button("自动添加", "32.png").centredAt({440, 912}).onTap([this] { autoSelect(); });
    // A change to the fragments in the store checks the picks again. If six came from one stack
    // that now holds five, the slots are emptied. setData() takes its argument by value, so
    // passing picks_ itself is fine.
    ui.hold(packStore().changed.connect([this](int mainType) {
        if (mainType == GameConfig::TYPE_CHIP) setData(picks_);
    }));
}

void FragmentCompUIView::buildSlots(Scope& forge) {
    for (std::size_t index = 0; index < FragmentPicks::kNeeded; ++index) {
        Scope& slot = forge.group().at(slotPlace(index)).onTap([this] { selectByHand(); });
        if (picks_.isComplete()) {
            // Relies on setData() having dropped picks whose stack is gone, as the result of
            // item() is not tested here.
            addItemIcon(slot, *packStore().item(picks_.gameIDs()[index]));
        } else {
            slot.picture(Frames::getItemFrame0());
            addPlusMark(slot, ItemIcon::kSize.centre());
        }
    }
}

void FragmentCompUIView::buildCost(Scope& forge) const {
    const GTextField& cost =
        forge.label(fmt::format("消耗     {}", composeCost(picks_.star())), F46).centredAt({287, 520});
    // Measured from the left edge of the label, which moves as the number gets longer because the
    // label is centred.
    forge.icon("233.png").centredAt({cost.bounds().x + 72, 520});
}

void FragmentCompUIView::autoSelect() {
    askForStar(
        "自动添加", [](int star) { return MenuEntry{.label = fmt::format("{}星", star), .imageName = "27.png"}; },
        [this](FragmentPicks picks) { setData(std::move(picks)); });
}

// Of the picks that askForStar() found, just the star is used: they prove that there are enough
// fragments, and the player then starts from none. The star is set before the change of screen
// because the other screen draws from it.
void FragmentCompUIView::selectByHand() {
    askForStar(
        "选择材料",
        [](int star) { return MenuEntry{.label = fmt::format("选择{}星材料", star), .imageName = "76.png"}; },
        [this](const FragmentPicks& picks) {
            FragmentSelectUIView::getInstance().setStar(picks.star());
            navigator().setCurrentView(FragmentSelectUIView::getInstance(), this);
        });
}

void FragmentCompUIView::askForStar(std::string title, const std::function<MenuEntry(int)>& entry,
                                    const std::function<void(FragmentPicks)>& chosen) {
    std::vector<MenuEntry> entries;
    for (const int star : {1, 2, 3}) {
        // Runs when the entry is tapped, after askForStar() has returned, so it holds its own copy
        // of `chosen`. The fragments are counted at that moment, not when the menu opens.
        entries.emplace_back(entry(star)).action = [this, chosen, star] {
            starMenu_.close();
            FragmentPicks picks = FragmentPicks::firstInPack(star);
            picks.isComplete() ? chosen(std::move(picks)) : prompt("碎片不足");
        };
    }
    entries.push_back({.label = "关闭", .imageName = "27.png"});
    starMenu_.show(std::move(title), std::move(entries), {330, 0});
}

}  // namespace talvero
