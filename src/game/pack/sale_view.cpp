/*
 * Lists what may be sold of one main type and sends the ticked ids in one request. `saleType` must
 * be set before the screen is built, since it selects the store query and the kind of row.
 * `forSale` decides what is listed, what a star filter ticks and what is finally sent.
 */
#include "game/pack/sale_view.h"

#include <fmt/format.h>

#include "game/common/pack_store.h"
#include "game/pack/pack_handler.h"
#include "game/pack/pack_rows.h"

namespace talvero {

void SaleUIView::build(Scope& ui) {
    // Ticks belong to the previous build, perhaps of another type, and must not carry over.
    ticks_.clear();
    ui.panel("出售");
    ui.innerFrame({24, 278, 590, 590});
    ui.backButton().onTap([] { navigator().back(); });
    ui.closeButton().onTap([] { navigator().closeCurModel(); });

    RowList& list = ui.rows({33, 288, 573, 570}, PackElementP::kPitch);
    const auto reload = [this, &list] {
        list.show(forSale(), [this](Scope& row, int gameID) { buildRow(row, gameID); });
    };
    reload();
    ui.hold(packStore().changed.connect([this, reload](int mainType) {
        if (mainType == saleType) reload();
    }));

    // Made after the list so that it lies over the rows, and hidden until "一键筛选" toggles it.
    Scope& filter = buildFilter(ui).shown(false);
    ui.button("重置", "39.png").centredAt({120, 910}).onTap([this] { ticks_.clear(); });
    ui.button("一键筛选", "32.png").centredAt({320, 910}).onTap([&filter] { filter.setVisible(!filter.visible()); });
    ui.button("出售", "39.png").centredAt({520, 910}).onTap([this] {
        // Filtering again drops ticked records that have since been locked, worn, put in the
        // line-up or removed.
        PackHandler::getInstance().sendSaleFromPack(saleType, ticks_.among(forSale()));
    });
}

Scope& SaleUIView::buildFilter(Scope& ui) {
    Scope& filter = ui.group().frame({280, 320}).at({180, 556});
    const auto choice = [&filter](std::string_view label, int place) -> GSimpleButton& {
        return filter.button(label, "3.png").at({30, 28 + 68 * place}).onTap([&filter] { filter.setVisible(false); });
    };
    for (const int stars : {1, 2, 3}) {
        // Replaces the current ticks. The comparison is strict: 3 ticks quality 2 but not 3.
        choice(fmt::format("{}星以下", stars), stars - 1).onTap([this, stars] { ticks_.assign(forSale(stars)); });
    }
    choice("取消", 3);
    return filter;
}

// The default limit is the largest `int`, so without an argument quality practically does not
// matter.
std::vector<int> SaleUIView::forSale(int belowQuality) const {
    if (saleType == GameConfig::TYPE_PET) {
        return packStore().petIDs(
            [=](const PetRecord& pet) { return !pet.isInLock && !pet.getIsInTeam() && pet.quality < belowQuality; });
    }
    return packStore().itemIDs(saleType, [=](const ItemRecord& item) {
        return !item.isInLock && !item.isWorn() && item.quality < belowQuality;
    });
}

void SaleUIView::buildRow(Scope& row, int gameID) {
    if (saleType == GameConfig::TYPE_PET) {
        row.add<SaleElement>(*packStore().pet(gameID));
    } else {
        row.add<SaleElement>(*packStore().item(gameID));
    }
    ticks_.box(row, gameID).at(PackElementP::kTickBox);
}

}  // namespace talvero
