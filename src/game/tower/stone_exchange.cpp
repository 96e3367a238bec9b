/*
 * Draws one exchange offer as a row and fills the quantity dialog for it. The item and the button
 * share one tap action; confirming sends the offer's id with the chosen count, and the reply
 * handler closes the dialog.
 */
#include "game/tower/stone_exchange.h"

#include <fmt/format.h>

#include "game/tower/tower_handler.h"

namespace talvero {

void ExchangeTip::setData(const StoneExchangeRecord& goods) {
    show({.item = {.imageID = goods.icon, .name = goods.Name, .quality = goods.Quality, .code = goods.code},
          .price = fmt::format("星石: {}", goods.Num),
          .description = goods.Descrip,
          .markedUp = true,
          .most = 99,
          .confirmLabel = "兑换",
          .onConfirm = [id = goods.id](int count) { TowerHandler::getInstance().sendExchange(id, count); }});
}

void buildExchangeData(Scope& row, const StoneExchangeRecord& goods) {
    // Holds its own copy of the record, since the tap comes after this function has returned.
    const auto offer = [goods] { ExchangeTip::getInstance().setData(goods); };
    row.icon("129.png");
    row.item(goods.icon, goods.Quality, goods.code).at({11, 11}).onTap(offer);
    row.label(goods.Name).fitted(172).at({125, 18});
    row.picture(fmt::format("icon/{}.png", goods.Pic)).at({300, 16});
    row.label(std::to_string(goods.Num)).at({343, 18});
    row.label(goods.XiaoDescrip, F21).wrapped(300).at({125, 56});
    row.button("兑换").at({426, 39}).onTap(offer);
}

}  // namespace talvero
