/*
 * Checks the byte layouts of the devour previews and results and of the three cultivation
 * messages. A preview and its result hold similar fields in a different order, so each is decoded
 * from a body of its own. The cultivation messages share groups of three signed values, and the
 * roll and save replies bring back just part of the full record.
 */
#include "protocol/refine.h"

#include <gtest/gtest.h>

#include "support/wire.h"

namespace talvero {
namespace {

TEST(RefineWire, CreatureDevour) {
    // qian (384 hex, 900) sits between upExp and exp. The three experience figures travel as text
    // and stay strings after decoding.
    const auto preview = decodeWhole<PetDevourPreview>("00000007 0003'450' 00000384 0002'20' 0003'300' 00000002");
    EXPECT_EQ(std::tie(preview.lev, preview.upExp, preview.qian), std::tuple(7, "450", 900));
    EXPECT_EQ(std::tie(preview.exp, preview.maxExp, preview.potentialLV), std::tuple("20", "300", 2));

    const auto result = decodeWhole<PetDevourResult>("00000007 0003'170' 0003'400' 00002710 00000002");
    EXPECT_EQ(std::tie(result.lev, result.exp, result.maxExp), std::tuple(7, "170", "400"));
    EXPECT_EQ(std::tie(result.silverLeft, result.potentialLV), std::tuple(10000, 2));
}

TEST(RefineWire, ItemDevour) {
    const auto preview = decodeWhole<ItemDevourPreview>("00000003 0003'120' 000000f0 0006'灼烧'");
    EXPECT_EQ(std::tie(preview.lev, preview.upExp, preview.qian, preview.depict), std::tuple(3, "120", 240, "灼烧"));

    // depict stands before silverLeft and depict1 after it. Both are texts, so a swap would still
    // decode and shows up only in the comparison.
    const auto result = decodeWhole<ItemDevourResult>("00000003 0001'5' 0002'90' 0006'灼烧' 000003e8 0006'火枪'");
    EXPECT_EQ(std::tie(result.lev, result.exp, result.maxExp), std::tuple(3, "5", "90"));
    EXPECT_EQ(std::tie(result.depict, result.silverLeft, result.depict1), std::tuple("灼烧", 1000, "火枪"));
}

TEST(RefineWire, Cultivation) {
    // Four numbers come first, then three groups in the order tiLi, wuLi, zhiLi, and isPeiyang as
    // one byte behind the last group. The values are signed: ffffffea is -22.
    const auto all = decodeWhole<CultivationRecord>(
        "00000005 00000063 000001f4 00000002"
        "0000000b 0000000c 0000000d 00000015 ffffffea 00000017 0000001f 00000020 00000021 01");
    EXPECT_EQ(std::tie(all.useNum, all.curNum, all.money, all.yuanBao), std::tuple(5, 99, 500, 2));
    EXPECT_EQ(std::tie(all.tiLi1, all.wuLi1, all.zhiLi1), std::tuple(11, 12, 13));
    EXPECT_EQ(std::tie(all.tiLi2, all.wuLi2, all.zhiLi2, all.isPeiyang), std::tuple(21, -22, 23, true));
    EXPECT_EQ(std::tie(all.tiLi3, all.wuLi3, all.zhiLi3), std::tuple(31, 32, 33));

    // Only the second group and its flag are sent here, between the count (5e, 94) and the balance
    // (bb8, 3000).
    const auto [curNum, roll, balance] =
        decodeWhole<CultivationRollRecord>("0000005e 00000001 fffffffe 00000003 01 00000bb8");
    EXPECT_EQ(std::tie(curNum, balance), std::tuple(94, 3000));
    EXPECT_EQ(std::tie(roll.tiLi2, roll.wuLi2, roll.zhiLi2, roll.isPeiyang), std::tuple(1, -2, 3, true));

    // The first group comes back together with the second one and its flag, in that order; the
    // third group is not part of this body.
    const auto [kept, left] =
        decodeWhole<CultivationSaveRecord>("0000000c 0000000a 00000010 00000000 00000000 00000004 00");
    EXPECT_EQ(std::tie(kept.tiLi1, kept.wuLi1, kept.zhiLi1), std::tuple(12, 10, 16));
    EXPECT_EQ(std::tie(left.zhiLi2, left.isPeiyang), std::tuple(4, false));
}

}  // namespace
}  // namespace talvero
