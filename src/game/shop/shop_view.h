#pragma once

#include "protocol/value_add.h"
#include "widgets/row_list.h"
#include "widgets/screen.h"

namespace talvero {

/// The shop: single items on one tab, gift packs on the other. Once both lists hold offers they are kept for the run.
class WebShopUIView : public Screen, public Singleton<WebShopUIView> {
public:
    enum Tab { SHOP_TYPE, PACKAGE_TYPE };

    /// Shows the shop with this list and the gift packs as they stand, empty or not.
    void showOffers(std::vector<ShopItemRecord> offers);
    void removePack(int id);

    /// Tells of a purchase, and offers a look at the pack.
    static void buyTipHandler();
    /// Tells that gold is lacking, over any screen.
    static void ChongHandler();

    std::vector<GiftPackRecord> LiBaoArr;

private:
    void entered() override;
    void build(Scope& ui) override;
    void left() override;
    void showRows();

    std::vector<ShopItemRecord> WebShopArr;
    int curTabIndex = SHOP_TYPE;
    /// This visit waits for the lists; this visit is their arrival.
    bool waiting_ = false, answered_ = false;
    Ref<RowList> rows_;
};

}  // namespace talvero
