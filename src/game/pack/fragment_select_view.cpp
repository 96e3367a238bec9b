/*
 * Lets the player gather six fragments of one star class by tapping stacks. picks_ holds the whole
 * state: each change goes through it, and showPicks() then redraws title, list and strip.
 * setStar() has to run before the screen is shown, and confirm() hands a full set to the compose
 * screen.
 */
#include "game/pack/fragment_select_view.h"

#include <fmt/format.h>

#include "game/common/pack_store.h"
#include "game/pack/compose_view.h"
#include "game/pack/pack_rows.h"
#include "widgets/prompts.h"

namespace talvero {

void FragmentSelectUIView::build(Scope& ui) {
    title_ = ui.panel("");
    ui.innerFrame({24, 278, 590, 590});
    ui.backButton().onTap([] { navigator().back(); });
    ui.closeButton().onTap([] { navigator().closeCurModel(); });
    list_ = ui.rows({33, 288, 573, 497}, 132);
    ui.icon("17.jpg").at({33, 792});
    strip_ = ui.group().at({112, 800});
    ui.button("重置", "39.png").centredAt({190, 910}).onTap([this] {
        // Setting the same star again starts an empty set, which showPicks() then draws.
        setStar(picks_.star());
        showPicks();
    });
    ui.button("确定", "39.png").centredAt({450, 910}).onTap([this] { confirm(); });

    ui.hold(packStore().changed.connect([this](int mainType) {
        if (mainType == GameConfig::TYPE_CHIP) showPicks();
    }));
    showPicks();
}

void FragmentSelectUIView::showPicks() {
    // Comes first because the code below dereferences the store's item for each pick without a
    // test.
    picks_.dropMissing();
    title_->setText(fmt::format("选择{}星材料碎片({}/6)", picks_.star(), picks_.gameIDs().size()));
    // Picking does not alter the store, so a stack whose fragments have all been picked stays in
    // the list, with 0 available.
    list_->show(picks_.stacks(), [this](Scope& row, int gameID) {
        row.add<FragmentSelElement>(*packStore().item(gameID), picks_.available(gameID));
        row.onTap([this, gameID] { pick(gameID); });
    });
    strip_->clear();
    // Icons are 71 apart, so the sixth starts at 355.
    for (double x = 0; const int gameID : picks_.gameIDs()) {
        addItemIcon(*strip_, *packStore().item(gameID)).scaled(0.5).at({x, 0});
        x += 71;
    }
}

void FragmentSelectUIView::pick(int gameID) {
    if (picks_.isComplete()) return prompt("最多6个碎片");
    // A tap on a stack with nothing left is ignored without a message.
    if (picks_.pick(gameID)) showPicks();
}

void FragmentSelectUIView::confirm() {
    if (!picks_.isComplete()) return prompt("至少6个碎片");
    // Passes a copy, which setData() checks against the store once more before the screen changes.
    FragmentCompUIView::getInstance().setData(picks_);
    navigator().setCurrentView(FragmentCompUIView::getInstance());
}

}  // namespace talvero
