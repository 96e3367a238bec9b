/*
 * Shows the item with its count and offers one action that depends on whether the player owns any.
 */
#include "game/arena/attempts_item_ui.h"

#include "core/app_config.h"
#include "game/arena/ladder_handler.h"
#include "game/common/routes.h"
#include "widgets/paragraph.h"

namespace talvero {

void ResumeUseUI::show(AttemptsItemRecord item) {
    data = std::move(item);
    open();
}

void ResumeUseUI::build(Scope& ui) {
    ui.at(kSurface.centre() - Point{271, 175});
    ui.icon("61.png");
    ui.item(data.imageID, data.quality).at({74, 112});
    ui.label(data.itemName, F8).fitted(270).at({220, 88});
    ui.label(std::to_string(data.itemCounts)).at({312, 129});
    paragraph(ui, data.itemDesp, {220, 162, 246, 88});

    // Decided once per build, so the caption and the action agree: a count of 0 leads to the shop,
    // anything above it sends the request to use one.
    const bool owned = data.itemCounts > 0;
    ui.button("关闭").at({90, 272}).onTap([this] { close(); });
    ui.button(owned ? "使用" : "购买").at({334, 272}).onTap([this, owned] {
        close();
        owned ? HighLadderHandler::getInstance().sendResumeUse() : openShop();
    });
}

}  // namespace talvero
