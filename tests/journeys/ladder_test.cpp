/*
 * Plays the ladder screen against the sandbox server: challenges, counter-attacks, the menu on a
 * player's picture, the reward tab and the item that adds attempts. Each test starts with a login
 * and a visit to the building. The tests act by taps, then compare the exact bytes sent with the
 * expected body and read the server's effect back from the screen. Where a certain outcome is
 * needed, such as a lost fight, the server's state is changed beforehand.
 */
#include "sandbox/families/ladder.h"

#include <fmt/format.h>

#include "game/battle/fight_view.h"
#include "support/fight_journey.h"

namespace talvero {
namespace {

using namespace CommandConfig;
using testing::ElementsAre;

class LadderJourney : public FightJourney {
protected:
    void SetUp() override {
        logIn();
        visit(Building::Ladder);
    }

    // The eighteen spaces belong to the one text on screen that holds both attempts and rank, so
    // they must match exactly.
    static std::string strip(std::string_view attempts, int rank) {
        return fmt::format("挑战次数 {}{}当前排名 {}", attempts, std::string(18, ' '), rank);
    }

    void locateOwnRow() { tapButton("4.png"); }
    void tapPictureOf(std::string_view name) {
        const std::vector<SeenText> seen = Survey::take().texts;
        const auto label = std::find_if(seen.begin(), seen.end(), [=](auto& each) { return each.text == name; });
        // A failed ASSERT leaves only this helper; the test that called it runs on without the
        // tap.
        ASSERT_NE(label, seen.end()) << name;
        tap(label->area.origin() + Point{-60, 40});
    }
};

TEST_F(LadderJourney, AWonChallengeTakesTheOpponentsRank) {
    EXPECT_TRUE(sees(strip("10/10", 9)));
    locateOwnRow();
    EXPECT_TRUE(sees("保持此排名每10分钟120积分"));
    EXPECT_FALSE(seesButton("阵容") || seesButton("反击"));
    drag({330, 500}, {330, 700});
    wait(2s);

    tapBeside("一叶知秋", "挑战");
    // The number is the rank challenged, 8, one above the player's 9. The last byte is 01 here and
    // 00 for a counter-attack.
    EXPECT_THAT(sent(TYPE_PVP, PVP_FIGHT), ElementsAre(wire("00000008 01")));
    skipFight();
    EXPECT_EQ(FightView::getInstance().context.mapID, 18);
    leaveResult();
    EXPECT_TRUE(sees(strip("9/10", 8)));
    tapButton("33.png");
    EXPECT_EQ(screen(), "HomeView");
}

TEST_F(LadderJourney, ALostCounterAttackOffersTheOpponentsLineUp) {
    // Weakened on the server before the fight is asked for, so that the fight is lost.
    for (sandbox::Creature& creature : server().world().player.creatures) creature.level = 1;
    tapBeside("云中鹤", "反击");
    EXPECT_THAT(sent(TYPE_PVP, PVP_FIGHT), ElementsAre(wire("00000005 00")));
    skipFight();
    tapButton("查看对手阵容");
    EXPECT_THAT(sent(TYPE_PVP, PVP_PLAYERINFO), ElementsAre(wire("0003'105'")));
}

TEST_F(LadderJourney, ThePlayerMenuActsOnThePictureTappedLast) {
    tapPictureOf("剑啸九天");
    tapPictureOf("苏小暖");
    tapButton("邀请好友");
    EXPECT_THAT(sent(TYPE_FRIEND, FRIEND_SEND), ElementsAre(wire("0003'103'")));
    EXPECT_FALSE(seesButton("取  消"));

    tapPictureOf("剑啸九天");
    tapButton("留  言");
    EXPECT_TRUE(sees("请输入内容"));
    tapButton("关闭");
    tapBeside("剑啸九天", "阵容");
    EXPECT_EQ(screen(), "OtherTeamView");
    tapButton("33.png");
    EXPECT_TRUE(sees(strip("10/10", 9)));
    EXPECT_THAT(sent(TYPE_PVP, PVP_VIEW), ElementsAre(Bytes())) << "the way back draws from the kept record";
}

TEST_F(LadderJourney, ARewardIsExchangedAndExchangedAgain) {
    tapText("领奖");
    EXPECT_TRUE(sees("当前积分 3000"));
    tapBeside("培养丹×10", "兑换");
    wait(500ms);
    tapBeside("初级吞噬丹×1", "兑换");  // under the mask
    waitUntil([] { return seesButton("继续兑换"); }, 5s);
    // One exchange costs 900 points: 3000 becomes 2100 here and 1200 after the second. The tap
    // under the mask must send nothing, so two requests remain in all.
    EXPECT_TRUE(sees("10") && sees("70") && sees("2100") && sees("当前积分 2100"));

    tapButton("继续兑换");
    EXPECT_THAT(sent(TYPE_PVP, PVP_AWARD_CHANGE), ElementsAre(wire("00000002"), wire("00000002")));
    waitUntil([] { return seesButton("培养契兽"); }, 5s);
    tapButton("培养契兽");
    EXPECT_EQ(screen(), "PeiYangView");
    tapButton("33.png");
    EXPECT_TRUE(sees("当前积分 1200")) << "back on the tab that was left";

    server().world().state<sandbox::LadderState>().points = 77;
    tapButton("刷新");
    EXPECT_TRUE(sees("当前积分 77"));
    EXPECT_THAT(sent(TYPE_PVP, PVP_UPDATE_AWARD), ElementsAre(Bytes())) << "the rewards are asked for once";
}

TEST_F(LadderJourney, TheAttemptsItemIsUsedOrElseBought) {
    server().world().player.itemWithCode(content::kLadderToken)->count = 1;
    tapButton("69.png");
    EXPECT_TRUE(sees("天梯战书"));
    tapButton("使用");
    EXPECT_TRUE(sees(strip("11/11", 9)));

    tapButton("69.png");
    tapButton("购买");
    waitForScreen("WebShopUIView");
    // The single token was used up by the first request; the second tap on the button leads to the
    // shop and sends no other.
    EXPECT_THAT(sent(TYPE_PVP, PVP_COUNTITEM_USE), ElementsAre(Bytes()));
}

}  // namespace
}  // namespace talvero
