/*
 * Lets the player tick friends and sends them energy in one go. Ticks asks mayTick() before it
 * accepts a tick and reports changes through `changed`, which rewrites the title. Title and cap
 * both rest on giftCount(), so they can't disagree. give() leaves the screen open; the reply in
 * FriendHandler closes it.
 */
#include "game/social/friend_give_view.h"

#include <fmt/format.h>

#include "game/common/top_bar.h"
#include "game/social/friend_data.h"
#include "game/social/friend_handler.h"
#include "protocol/id_list.h"
#include "widgets/top_ui.h"

namespace talvero {

void FriendGiveUIView::build(Scope& ui) {
    GTextField& title = ui.panel(titleText());
    ui.hold(ticks_.changed.connect([this, &title] { title.setText(titleText()); }));
    ticks_.mayTick = [this](const std::string&) { return mayTick(); };

    ui.closeButton().onTap(closeFeature);
    ui.backButton().onTap([] { navigator().back(); });
    ui.innerFrame({24, 333, 590, 535});
    ui.tabs("18.png", F15, "好友", 0, [](int) {}).at({48, 278});
    ui.rows({33, 352, 573, 495}, FriendData::kPitch)
        .show(friends_.friendArr, [this](Scope& row, const FriendRecord& player) {
            row.add<FriendData>(player);
            // A friend whose flag isn't 0 is still listed, but without a box to tick.
            if (player.friendGiveflag == 0) ticks_.box(row, player.ID, "49.jpg").at({490, 6});
        });
    ui.button("赠送", "39.png").topCentreAt({210, 885}).onTap([this] { give(); });
    ui.button("重置", "39.png").topCentreAt({430, 885}).onTap([this] { ticks_.clear(); });
}

std::int64_t FriendGiveUIView::giftCount() const {
    return std::int64_t{friends_.counters.GiveEnergyNum} + std::ssize(ticks_.ids());
}

std::string FriendGiveUIView::titleText() const {
    return fmt::format("赠送活力 ({} / {})", giftCount(), friends_.counters.GiveEnergyMax);
}

bool FriendGiveUIView::mayTick() const {
    // With 3 gifts made, 2 ticked and a cap of 5, the count is already 5, so a further tick is
    // refused.
    if (giftCount() < friends_.counters.GiveEnergyMax) return true;
    showDialog({.desp = brown("赠送人数已满,无法继续勾选", 30), .leftBtnText = "确定", .topWidth = 344});
    return false;
}

void FriendGiveUIView::give() const {
    FriendHandler::getInstance().SendEnergy(ticks_.among(idsOf(friends_.friendArr, &FriendRecord::ID)));
}

}  // namespace talvero
