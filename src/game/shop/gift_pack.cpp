/*
 * Draws a single item tile and the dialog that lays a pack's items out in lines of three. `init`
 * stores the pack before `open`, because `build` takes its tiles and the id for the purchase from
 * it.
 */
#include "game/shop/gift_pack.h"

#include "core/util.h"
#include "game/shop/web_shop_handler.h"
#include "protocol/display_name.h"
#include "widgets/count_badge.h"
#include "widgets/row_list.h"

namespace talvero {

PackAgeData::PackAgeData(const ItemIconRecord& content, Mode mode) {
    icon("111.png");
    item(content).at({15, 10});
    if (mode == Mode::Counted) add<CountBadge>(content.counts).at({28, 18});

    const auto nameLine = [this](std::string_view text, int y) { label(text, F32).fitted(130).centredAt({68, y}); };
    const DisplayName card = DisplayName::split(content.name);
    // A creature card's name is split into a title above and a name below. If the split yields no
    // name, the whole text goes on one line midway between the two.
    if (Util::isPetCard(content.code) && !card.name.empty()) {
        nameLine(card.title, 131);
        nameLine(card.name, 159);
    } else {
        nameLine(content.name, 146);
    }
}

void PackAgeTip::init(GiftPackRecord pack) {
    if (isOpen()) return;
    pack_ = std::move(pack);
    open();
}

void PackAgeTip::build(Scope& ui) {
    constexpr std::size_t kColumns = 3;
    ui.frame({544, 480});
    // Two rows are in view; a larger pack scrolls.
    const std::size_t lines = (pack_.LiBao.size() + kColumns - 1) / kColumns;
    // The line count is rounded up: 7 items give (7 + 2) / 3 = 3 lines, and the last holds item 6
    // alone, because the loop ends at the pack's size. An empty pack gives no lines.
    ui.rows({44, 28, 470, 370}, 185).showRows(lines, [this](Scope& row, std::size_t line) {
        for (std::size_t i = line * kColumns; i < std::min((line + 1) * kColumns, pack_.LiBao.size()); ++i) {
            row.add<PackAgeData>(pack_.LiBao[i], PackAgeData::Mode::Counted).at({160 * (i % kColumns), 0});
        }
    });
    ui.button("关闭").centredAt({150, 430}).onTap([this] { close(); });
    ui.button("购买").centredAt({394, 430}).onTap([id = pack_.id] { WebShopHandler::getInstance().sendBuyLiBao(id); });
}

}  // namespace talvero
