#pragma once

#include "protocol/value_add.h"
#include "widgets/quantity_dialog.h"

namespace talvero {

/// The row of an item or a gift pack. Its button and its icon both call `buy`.
class ShopData : public Scope {
public:
    ShopData(const ShopItemRecord& offer, const Action& buy);

private:
    void showPrice(const ShopItemRecord& offer);
};

/// Asks how many of an item to buy.
class BuyTip : public QuantityDialog, public Singleton<BuyTip> {
public:
    /// Opens the dialog. While it is open it stays with the offer that it shows.
    void setData(const ShopItemRecord& offer);
};

}  // namespace talvero
