/*
 * Decodes the summon tab states and the two kinds of summon result. Both result messages end up in
 * the same entry type, though their bodies differ, so the second test compares whole entries,
 * including the fields that the body does not carry.
 */
#include "protocol/summon.h"

#include <gtest/gtest.h>

#include "support/wire.h"

namespace talvero {
namespace {

TEST(SummonWire, TabStates) {
    const auto travel =
        decodeWhole<TravelRecord>("01 0000000a 00000258 00000003 00000005 00000064 00015180 00000384 00");
    EXPECT_EQ(std::tie(travel.yuanbao1, travel.time1, travel.curCount, travel.maxCount), std::tuple(10, 600, 3, 5));
    EXPECT_EQ(std::tie(travel.yuanbao2, travel.time2, travel.yuanbao3), std::tuple(100, 86400, 900));
    EXPECT_EQ(std::tie(travel.show, travel.isIcon), std::tuple(true, false));

    const auto call = decodeWhole<ResonanceSummonRecord>("0000003c 00000007 00000002 0003'VIP'");
    EXPECT_EQ(std::tie(call.time, call.curNum, call.useNum, call.vipVal), std::tuple(60, 7, 2, "VIP"));

    const auto tickets = decodeWhole<SummonTicketsRecord>("00000005 00000002 0000");
    EXPECT_EQ(std::tie(tickets.curNum, tickets.useNum, tickets.vipVal), std::tuple(5, 2, ""));

    // The three fragments come without a count, and an empty name still takes its two length
    // bytes. The third is copied out because the decoded record is a temporary.
    const auto last = decodeWhole<ResonantFragmentsRecord>("01 0065 0000 02 0066 0000 03 0067 0003'狐'").fragments[2];
    EXPECT_EQ(std::tie(last.quality, last.imageID, last.name), std::tuple(3, 103, "狐"));
}

TEST(SummonWire, Results) {
    const auto fields = [](const SummonResultEntry& e) { return std::array<int, 4>{e.id, e.type, e.btnType, e.count}; };
    // A fragment sends just an id and a count; type and btnType stay 0.
    EXPECT_EQ(fields(decodeWhole<FragmentResultsRecord>("00000001 00000009 00000003").info.at(0)),
              (std::array{9, 0, 0, 3}));
    // The byte before the id arrives inverted in btnType: 01 gives 0 and 00 gives 1. type is 1 for
    // both, without being sent.
    const auto creatures = decodeWhole<CreatureResultsRecord>("00000002 01 00000007 00 00000008");
    EXPECT_EQ(fields(creatures.info.at(0)), (std::array{7, 1, 0, 0}));
    EXPECT_EQ(fields(creatures.info.at(1)), (std::array{8, 1, 1, 0}));
}

}  // namespace
}  // namespace talvero
