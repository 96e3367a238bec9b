/*
 * Decodes shop offers, gift packs, recharge offers and the energy offer; records that extend
 * another read their base part first, except where the wire order differs.
 */
#include "protocol/value_add.h"

namespace talvero {

ShopItemRecord ShopItemRecord::read(GBytesArray& in) {
    ShopItemRecord offer;
    offer.id = in.i32();
    offer.down = in.i32();
    offer.pay = in.i32();
    // The item fields belong to the base but arrive after the three numbers, so they are assigned
    // through a base reference here, which leaves `id`, `down` and `pay` as read.
    static_cast<ItemIconRecord&>(offer) = ItemIconRecord::read(in);
    offer.descrip = in.utf();
    return offer;
}

GiftPackRecord GiftPackRecord::read(GBytesArray& in) {
    // The contents are counted by a single byte, unlike the recharge amounts, whose count takes 32
    // bits.
    return {ShopItemRecord::read(in), in.list(in.i8(), &ItemIconRecord::readCounted)};
}

GiftPurchaseRecord GiftPurchaseRecord::read(GBytesArray& in) {
    return {.id = in.i32(), .bought = in.boolean()};
}

FirstRechargeRecord FirstRechargeRecord::read(GBytesArray& in) {
    return {.show = in.boolean(), .shou = in.list<ItemIconRecord>(in.i8()), .yin = in.i32()};
}

RechargeAmountRecord RechargeAmountRecord::read(GBytesArray& in) {
    return {.id = in.i32(), .Price = in.i32(), .zeng = in.i32()};
}

RechargeRecord RechargeRecord::read(GBytesArray& in) {
    return {FirstRechargeRecord::read(in), in.list<RechargeAmountRecord>(in.i32())};
}

EnergyOfferRecord EnergyOfferRecord::read(GBytesArray& in) {
    return {.ImageId = in.i16(),
            .Quality = in.i8(),
            .content = in.utf(),
            .name = in.utf(),
            .menoy = in.utf(),
            .tip = in.utf()};
}

}  // namespace talvero
