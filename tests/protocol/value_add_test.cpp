/*
 * Decodes the shop messages: gift packs, purchases, recharge offers and the energy offer. Items
 * appear in several of them with slightly different fields, and list counts differ in width, so
 * the values check where one part ends and the next begins.
 */
#include "protocol/value_add.h"

#include <gtest/gtest.h>

#include "support/wire.h"

namespace talvero {
namespace {

TEST(ValueAddWire, OffersAndGiftPacks) {
    // The pack describes itself first (picture 0021, 33), with its description behind the code.
    // The contents follow with a one-byte count, and their entries end in an amount (0c, 12).
    const auto pack = decodeWhole<GiftPackRecord>(
        "00000007 00000078 00000050 0021 0006'礼包' 04 00a84df1 0006'超值'"
        "01 0022 0003'丹' 03 00a84df2 0000000c");
    EXPECT_EQ(std::tie(pack.id, pack.down, pack.pay, pack.descrip), std::tuple(7, 120, 80, "超值"));
    EXPECT_EQ(std::tie(pack.imageID, pack.name, pack.quality, pack.code), std::tuple(33, "礼包", 4, 11030001));
    ASSERT_EQ(pack.LiBao.size(), 1u);
    const ItemIconRecord& content = pack.LiBao[0];
    EXPECT_EQ(std::tie(content.imageID, content.name, content.code, content.counts),
              std::tuple(34, "丹", 11030002, 12));

    const auto purchase = decodeWhole<GiftPurchaseRecord>("00000007 01");
    EXPECT_EQ(std::tie(purchase.id, purchase.bought), std::tuple(7, true));
}

TEST(ValueAddWire, Recharge) {
    // The items of shou have a one-byte count and no amount of their own: 0000c350 behind the code
    // is already yin, 50000. The list mai has a 32-bit count.
    const auto recharge = decodeWhole<RechargeRecord>(
        "01 01 0022 0003'丹' 03 00a84df2 0000c350"
        "00000001 00000009 0000001e 00000005");
    EXPECT_EQ(std::tie(recharge.show, recharge.yin), std::tuple(true, 50000));
    ASSERT_EQ(recharge.shou.size(), 1u);
    EXPECT_EQ(std::tie(recharge.shou[0].name, recharge.shou[0].quality), std::tuple("丹", 3));
    ASSERT_EQ(recharge.mai.size(), 1u);
    EXPECT_EQ(std::tie(recharge.mai[0].id, recharge.mai[0].Price, recharge.mai[0].zeng), std::tuple(9, 30, 5));

    // The body is show, an empty item list and yin, the same opening as the full recharge record.
    EXPECT_FALSE(decodeWhole<FirstRechargeRecord>("00 00 00000000").show);
}

TEST(ValueAddWire, EnergyOffer) {
    // Four texts in a row have the same shape, so their different letters are what proves the
    // order.
    const auto offer = decodeWhole<EnergyOfferRecord>("0021 05 0001'a' 0001'b' 0001'c' 0001'd'");
    EXPECT_EQ(std::tie(offer.ImageId, offer.Quality), std::tuple(33, 5));
    EXPECT_EQ(std::tie(offer.content, offer.name, offer.menoy, offer.tip), std::tuple("a", "b", "c", "d"));
}

}  // namespace
}  // namespace talvero
