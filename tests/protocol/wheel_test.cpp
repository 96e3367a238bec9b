/*
 * Decodes the wheel's board and the outcome of a spin. Both start with a 32-bit count of prizes
 * and end with what the player has left.
 */
#include "protocol/wheel.h"

#include <gtest/gtest.h>

#include "support/wire.h"

namespace talvero {
namespace {

TEST(WheelWire, BoardAndSpin) {
    const auto wheel = decodeWhole<WheelRecord>("00000001 0021 0003'丹' 04 00a84df1 0001'd' 00000007 00000014");
    EXPECT_EQ(std::tie(wheel.num, wheel.vcoin), std::tuple(7, 20));
    ASSERT_EQ(wheel.award.size(), 1u);
    const WheelPrizeRecord& prize = wheel.award[0];
    EXPECT_EQ(std::tie(prize.ImageID, prize.name, prize.Quality, prize.code, prize.descrip),
              std::tuple(33, "丹", 4, 11030001, "d"));

    // A spin's prize is shorter than one on the board: just name and code, without picture,
    // quality or description.
    const auto spin = decodeWhole<WheelSpinRecord>("00000001 0003'丹' 00a84df1 00000006");
    ASSERT_EQ(spin.prizes.size(), 1u);
    EXPECT_EQ(std::tie(spin.prizes[0].name, spin.prizes[0].code, spin.ticketsLeft), std::tuple("丹", 11030001, 6));
}

}  // namespace
}  // namespace talvero
