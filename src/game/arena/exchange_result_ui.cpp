/*
 * Shows what an exchange brought, after a banner has played. The popup is built twice when the
 * banner is free: once empty, and again with its contents when the banner calls back. Asking for
 * the same exchange again closes the popup, and the next result opens it anew through
 * LadderHandler's reply.
 */
#include "game/arena/exchange_result_ui.h"

#include "core/app_config.h"
#include "core/util.h"
#include "game/arena/ladder_handler.h"
#include "game/arena/ladder_view.h"
#include "game/battle/banners.h"
#include "game/common/routes.h"

namespace talvero {

void SuccessResultUI::show(LadderExchangeResultRecord result, int exchangeID) {
    data = std::move(result);
    exchangeID_ = exchangeID;
    FightBossUI& banner = FightBossUI::getInstance();
    bannerHasPassed_ = banner.isOpen();  // a busy banner would never call back
    open();
    // The flag is raised before rebuild(), since build() would otherwise draw nothing a second
    // time.
    const auto reveal = [this] {
        bannerHasPassed_ = true;
        rebuild();
    };
    banner.init(reveal, iconUrl("59.png"));
}

void SuccessResultUI::build(Scope& ui) {
    // Leaves the popup open but empty while the banner plays.
    if (!bannerHasPassed_) return;
    ui.at(kSurface.centre() - Point{272, 175});
    ui.icon("16.png");
    ui.item(data.imageID, data.quality).centredAt({128, 166});
    ui.label(std::to_string(data.obtainCounts), F7).centredAt({400, 117});
    ui.label(std::to_string(data.counts)).centredAt({400, 167});
    ui.label(std::to_string(data.curIntegrate), F19).centredAt({400, 217});

    ui.button("培养契兽", "32.png").at({42, 272}).onTap([this] {
        close();
        resumeCultivation(&HightLadderUIView::getInstance());
    });
    ui.button("继续兑换", "32.png").at({222, 272}).onTap([this] {
        close();
        HighLadderHandler::getInstance().sendExchange(exchangeID_);
    });
    ui.button("关闭", "39.png").at({404, 274}).onTap([this] { close(); });
}

}  // namespace talvero
