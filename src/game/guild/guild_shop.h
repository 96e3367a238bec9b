#pragma once

#include "protocol/guild.h"
#include "widgets/quantity_dialog.h"

namespace talvero {

/// A row of the guild shop.
class sociatyShopData : public Scope {
public:
    sociatyShopData(const GuildShopItemRecord& offer, Action onBuy);
};

/// Asks how many to buy. The purchase's answer closes it.
class sociatyBuyTip : public QuantityDialog, public Singleton<sociatyBuyTip> {
public:
    void offer(const GuildShopItemRecord& item, int balance);
};

}  // namespace talvero
