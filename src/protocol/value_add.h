#pragma once

#include <string>
#include <vector>

#include "protocol/item_icon_record.h"

namespace talvero {

struct ShopItemRecord : ItemIconRecord {
    int id = 0;
    /// The former price, shown struck through; zero or less when the offer is not reduced.
    int down = 0;
    /// Gold charged for one unit.
    int pay = 0;
    std::string descrip;

    static ShopItemRecord read(GBytesArray& in);
};

struct GiftPackRecord : ShopItemRecord {
    /// The contents, with their counts.
    std::vector<ItemIconRecord> LiBao;

    static GiftPackRecord read(GBytesArray& in);
};

struct GiftPurchaseRecord {
    int id = 0;
    bool bought = false;

    static GiftPurchaseRecord read(GBytesArray& in);
};

/// What the first recharge brings. It is also the whole body of the not-enough-gold push.
struct FirstRechargeRecord {
    /// The player has not recharged yet.
    bool show = false;
    /// The gifts.
    std::vector<ItemIconRecord> shou;
    /// The silver bonus.
    int yin = 0;

    static FirstRechargeRecord read(GBytesArray& in);
};

struct RechargeAmountRecord {
    int id = 0;
    /// In yuan.
    int Price = 0;
    /// Extra gold in percent.
    int zeng = 0;

    static RechargeAmountRecord read(GBytesArray& in);
};

struct RechargeRecord : FirstRechargeRecord {
    std::vector<RechargeAmountRecord> mai;

    static RechargeRecord read(GBytesArray& in);
};

struct EnergyOfferRecord {
    int ImageId = 0;
    int Quality = 0;
    std::string content;
    std::string name;
    /// The price, as a finished text.
    std::string menoy;
    std::string tip;

    static EnergyOfferRecord read(GBytesArray& in);
};

}  // namespace talvero
