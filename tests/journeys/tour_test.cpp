/*
 * Walks the client through its screens twice and compares the object pools after each round. The
 * first round may fill them; the second has to manage with what is there.
 */
#include "drive/tour.h"

#include "core/core_pool.h"
#include "support/journey.h"

namespace talvero {
namespace {

using TourJourney = Journey;

TEST_F(TourJourney, ReachesEveryScreenAndAnotherRoundAddsNothingToThePools) {
    launch();
    ASSERT_EQ(tour::walk(driver(), tour::wayIn()), std::nullopt);
    ASSERT_EQ(tour::walk(driver(), tour::round()), std::nullopt);
    const std::size_t places = CorePool::size(), inUse = CorePool::inUse();

    ASSERT_EQ(tour::walk(driver(), tour::round()), std::nullopt);
    EXPECT_EQ(CorePool::size(), places);
    EXPECT_LE(CorePool::inUse(), inUse);
}

}  // namespace
}  // namespace talvero
