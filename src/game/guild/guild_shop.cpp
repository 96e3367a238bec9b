/*
 * Draws a shop row and opens the purchase dialog for it. The row knows nothing of buying: its
 * creator passes in the action.
 */
#include "game/guild/guild_shop.h"

#include <fmt/format.h>

#include "core/util.h"
#include "game/guild/guild_handler.h"

namespace talvero {

sociatyShopData::sociatyShopData(const GuildShopItemRecord& offer, Action onBuy) {
    icon("146.jpg");
    item(offer.imageId, offer.Quality, offer.code).at({12, 8});
    label(offer.name).fitted(300).at({130, 12});
    label("价格").at({130, 46});
    label(fmt::format("{} 贡献值", offer.pay), F11).fitted(240).at({190, 46});
    // The row has space for a shortened text only; the dialog shows the full one.
    label(Util::shortened(offer.Desc, 11, 11, "..."), F25).fitted(300).at({130, 80});
    button("购买").at({438, 35}).onTap(std::move(onBuy));
}

// The balance limits the quantity through affordable. The handler copies just the item's id, as it
// may run after the reference has gone.
void sociatyBuyTip::offer(const GuildShopItemRecord& item, int balance) {
    show({.item = {.imageID = item.imageId, .name = item.name, .quality = item.Quality, .code = item.code},
          .price = fmt::format("价格: {}", item.pay),
          .description = item.Desc,
          .most = affordable(balance, item.pay),
          .onConfirm = [id = item.id](int count) { guild().sendSociatyShopBuy(id, count); }});
}

}  // namespace talvero
