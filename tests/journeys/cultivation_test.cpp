/*
 * Follows a creature's training rolls: asking for a roll, then keeping or dropping it, with the
 * requests checked byte by byte. Some rolls are answered by the sandbox and one is pushed by hand,
 * to see which parts of the stored player it may touch. A pending roll blocks the way out, so a
 * test that leaves the screen has to settle it first.
 */
#include <fmt/format.h>

#include "game/common/routes.h"
#include "game/common/top_bar.h"
#include "support/creature_journey.h"

namespace talvero {
namespace {

using namespace CommandConfig;

class CultivationJourney : public CreatureJourney {
protected:
    static constexpr Point kPortrait{164, 423}, kGoldRadio{422, 823};
};

TEST_F(CultivationJourney, ARollMustBeKeptOrDroppedBeforeLeaving) {
    openLineUp();
    tap(slot(3));
    tapButton("培养");
    EXPECT_EQ(lastSent(TYPE_REFINE, CMD_VIEW_PET_FOSTER), wire("00000002"));
    tapButton("培养1次");
    EXPECT_EQ(lastSent(TYPE_REFINE, CMD_PET_YIN_FOSTER), wire("00000002 00000000"));
    EXPECT_TRUE(sees("当前培养丹数量 98"));
    tapButton("30.png");
    EXPECT_TRUE(sees("请对本次培养结果进行操作"));
    tapButton("关闭");
    tapButton("取消");
    EXPECT_EQ(lastSent(TYPE_REFINE, CMD_PET_FOSTER_CANCEL), wire("00000002"));

    // Read before the roll, because the label keeps the base and the bonus apart: the saved bonus
    // is shown after the plus sign and not added to this number.
    const int force = packStore().pet(kFox)->force;
    tap(kGoldRadio);
    tapButton("培养10次");
    EXPECT_EQ(lastSent(TYPE_REFINE, CMD_PET_VCOIN_FOSTER), wire("00000002 00000001"));
    tapButton("保存");
    EXPECT_EQ(lastSent(TYPE_REFINE, CMD_PET_FOSTER_SAVE), wire("00000002"));
    const int bonus = owner().creature(kFox)->fostered.force;
    EXPECT_GT(bonus, 0);
    EXPECT_TRUE(sees(fmt::format("{} +{}", force, bonus)));
    tapButton("33.png");
    EXPECT_EQ(screen(), "TeamView");
}

TEST_F(CultivationJourney, ARollWritesOnlyItsOwnFieldsAndCurrency) {
    openLineUp();
    tapButton("培养");
    const int silver = player().money;
    // Numbers are signed, so fffffffd is -3. The closing 2a sets gold to 42, and silver must keep
    // its old value.
    receive(TYPE_REFINE, CMD_PET_VCOIN_FOSTER, "00000007 fffffffd 00000000 00000005 01 0000002a");
    EXPECT_TRUE(sees("-3") && sees("+0") && sees("+5") && sees("500 银币") && seesButton("保存"));
    EXPECT_EQ(std::tuple(player().gold, player().money), std::tuple(42, silver));
}

TEST_F(CultivationJourney, WithoutACreatureNothingIsAskedUntilOneIsPicked) {
    logIn();
    // Id 0 opens the screen with no creature, and until one is chosen no view request goes out.
    openCultivation(0, &homeView());
    tap(kPortrait);
    EXPECT_EQ(screen(), "PeiYangView") << "the portrait takes no taps at first";
    EXPECT_FALSE(seesButton("培养1次"));
    // Outlasts the short time in which the portrait ignores taps, so the same tap now opens the
    // list.
    wait(250ms);
    tap(kPortrait);
    choose("墨玉熊");
    EXPECT_THAT(sent(TYPE_REFINE, CMD_VIEW_PET_FOSTER), testing::ElementsAre(wire("00000003")));
    EXPECT_TRUE(sees("竹海") && seesButton("培养1次"));
}

}  // namespace
}  // namespace talvero
