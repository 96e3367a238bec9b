/*
 * Drives the client against the sandbox server by tapping what is on the screen, then checks which
 * requests went out and what the replies changed. State in the sandbox's world is altered after
 * launch() and before logIn(), so that the client meets it at login. Where a test needs a late,
 * empty or unusual reply, it silences the sandbox with ignoreRequests and feeds the bytes through
 * receive().
 */
#include <algorithm>

#include "game/common/top_bar.h"
#include "sandbox/families/login_reward.h"
#include "support/journey.h"

namespace talvero {
namespace {

using namespace CommandConfig;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class ActivityJourney : public Journey {
protected:
    void enterList() {
        logIn();
        visit(Building::Activities);
    }

    void openActivity(std::string_view name) {
        // A clipped entry does not count, because a tap on it could miss. Each drag moves the list
        // by 150 pixels at most, then it gets two seconds to settle; after twelve drags the search
        // gives up and the tap has to find the name.
        const auto inView = [name](const SeenText& seen) { return seen.text == name && !seen.clipped; };
        for (int drags = 0; drags < 12 && std::ranges::none_of(Survey::take().texts, inView); ++drags) {
            drag({320, 800}, {320, 650});
            wait(2s);
        }
        tapText(name);
    }

    void awaitLoginReward() {
        greeted = true;
        logIn();
        // At 1900 ms the client must not have asked yet. The request belongs to a later moment,
        // and the wait for the screen covers the rest.
        wait(1900ms);
        EXPECT_THAT(sent(TYPE_ACTION, CMD_ACTION_CHECK_LOGIN_AWARD), IsEmpty());
        waitForScreen("LoginRewardView");
        wait(100ms);  // its first frame asks for the cards
    }
    // Positions count from 1, three to a row. Card 5 gives column 1 and row 1, so the tap lands at
    // 126 + 194 = 320 and 377 + 168 = 545.
    void tapCard(int position) { tap({126 + 194 * ((position - 1) % 3), 377 + 168 * ((position - 1) / 3)}); }
};

TEST_F(ActivityJourney, TheLoginRewardLeadsToTheActivitiesAndATier) {
    awaitLoginReward();
    EXPECT_TRUE(seesPicture("239.png"));
    tapCard(5);
    tapCard(6);  // the first is still turning
    wait(600ms);
    tapCard(5);  // face-up
    wait(2s);
    EXPECT_FALSE(seesButton("30.png"));
    tapCard(9);
    wait(600ms);
    EXPECT_FALSE(seesButton("30.png")) << "the rest are still turning";
    wait(600ms);
    tapCard(1);
    // Of the five taps on cards, two became requests. Card 6 was tapped during a turn, card 5 was
    // already open, and card 1 came after both choices were spent.
    EXPECT_THAT(sent(TYPE_ACTION, CMD_ACTION_CHOOSE_LOGIN_AWARD), ElementsAre(wire("00000005"), wire("00000009")));
    EXPECT_FALSE(seesPicture("238.png")) << "no card shows its back";

    tapButton("30.png");
    ASSERT_EQ(screen(), "ExerciseUIView");
    tapText("冲级有礼");
    EXPECT_THAT(sent(TYPE_ACTION, CMD_ACTION_VIEW_CONTENT), ElementsAre(wire("00000001")));
    EXPECT_FALSE(seesButton("已领取"));
    tapBeside("阅历达到5级", "领取");
    EXPECT_THAT(sent(TYPE_ACTION, CMD_ACTION_GET_AWARD), ElementsAre(wire("0000003d")));
    EXPECT_TRUE(seesButton("已领取"));
    EXPECT_EQ(player().money, 605'000);

    tapButton("确定");
    tapButton("33.png");
    tapText("冲级有礼");
    // The label alone does not block the tap: a tier that came from the server as taken is sent
    // once more, and the money must not grow a second time.
    tapBeside("阅历达到5级", "已领取");
    EXPECT_THAT(sent(TYPE_ACTION, CMD_ACTION_GET_AWARD), SizeIs(2)) << "what the server sent as taken is asked again";
    EXPECT_EQ(player().money, 605'000);
}

TEST_F(ActivityJourney, WithoutARewardOnlyTheListComesUpAndOnlyOnce) {
    greeted = true;
    launch();
    server().world().state<sandbox::LoginRewardState>().choicesLeft = 0;
    logIn();
    waitForScreen("ExerciseUIView");
    tapButton("30.png");
    // Long enough for a second greeting to show itself, if leaving the list had started one.
    wait(5s);
    EXPECT_EQ(screen(), "HomeView");
    EXPECT_THAT(sent(TYPE_ACTION, CMD_ACTION_CHECK_LOGIN_AWARD), SizeIs(1));
}

TEST_F(ActivityJourney, TheLoginRewardsCardsAreAwaitedUnderTheOverlay) {
    logIn();
    // Silenced after the login, so the reply fed next makes the client ask for the cards and then
    // wait for an answer that does not come.
    server().faults().ignoreRequests = true;
    receive(TYPE_ACTION, CMD_ACTION_CHECK_LOGIN_AWARD, "01");
    wait(2s);
    EXPECT_THAT(sent(TYPE_ACTION, CMD_ACTION_VIEW_LOGIN_AWARD), SizeIs(1));
    EXPECT_TRUE(driver().waiting());
    EXPECT_FALSE(seesButton("30.png"));
}

TEST_F(ActivityJourney, TheLoginRewardCanAlwaysBeLeft) {
    awaitLoginReward();
    server().faults().ignoreRequests = true;
    tapCard(1);
    // With no reply to the choice, the way out has to appear by itself within this time.
    wait(22s);
    EXPECT_TRUE(seesButton("30.png")) << "after an unanswered choice";

    // The late reply takes the button away again, because the client now waits for the remaining
    // cards. An empty list must end that wait too.
    receive(TYPE_ACTION, CMD_ACTION_CHOOSE_LOGIN_AWARD, "00000000 0000000a 01f6 0000 01 00000000");
    wait(1s);
    EXPECT_FALSE(seesButton("30.png")) << "the rest has been asked for";
    receive(TYPE_ACTION, CMD_ACTION_VIEW_LEFT_AWARD, "00000000");
    wait(2s);
    EXPECT_TRUE(seesButton("30.png")) << "after an empty rest";
}

// The first three activities share their commands and differ in the number sent, 1 to 3. The last
// has commands of its own, and its list request carries no fields.
TEST_F(ActivityJourney, EachTierListIsAskedForAndClaimedInItsOwnWay) {
    struct Case {
        const char* name;
        int listCommand;
        const char* listFields;
        int claimCommand;
        const char* tier;
        const char* claimFields;
    };
    enterList();
    for (const Case& each : {
             Case{"累计充值", CMD_ACTION_CONSUME_VIEW_CONTENT, "00000001", CMD_ACTION_CONSUME_GET_AWARD,
                  "累计充值300金币", "00000047"},
             Case{"消费返利", CMD_ACTION_CONSUME_VIEW_CONTENT, "00000002", CMD_ACTION_CONSUME_GET_AWARD,
                  "累计消费100金币", "00000051"},
             Case{"商城常客", CMD_ACTION_CONSUME_VIEW_CONTENT, "00000003", CMD_ACTION_CONSUME_GET_AWARD, "累计购买1次",
                  "00000065"},
             Case{"旅人之礼", CMD_ACTION_VIEW_REGIST_AWARD, "", CMD_ACTION_CHOOSE_REGIST_AWARD, "阅历达到1级",
                  "0000006f"},
         }) {
        SCOPED_TRACE(each.name);
        openActivity(each.name);
        ASSERT_EQ(screen(), "ExerciseTip");
        EXPECT_EQ(sent(TYPE_ACTION, each.listCommand).back(), wire(each.listFields));
        const bool consumption = each.listCommand == CMD_ACTION_CONSUME_VIEW_CONTENT;
        EXPECT_EQ(bool(seesPart("您已累计")), consumption);
        // A tier marked as not reached can still be tapped and still sends its claim; the client
        // leaves the decision to the server.
        tapBeside(each.tier, consumption ? "未达成" : "领取");
        ASSERT_THAT(sent(TYPE_ACTION, each.claimCommand), testing::Not(IsEmpty()));
        EXPECT_EQ(sent(TYPE_ACTION, each.claimCommand).back(), wire(each.claimFields));
        if (consumption) tapButton("33.png");
    }
    EXPECT_THAT(sent(TYPE_ACTION, CMD_ACTION_VIEW_MESSAGE), SizeIs(1)) << "going back asks for nothing";
}

TEST_F(ActivityJourney, TheClaimFollowsTheListShownAndIsNotRepeated) {
    enterList();
    tapText("冲级有礼");
    server().faults().ignoreRequests = true;
    receive(TYPE_ACTION, CMD_ACTION_CONSUME_VIEW_CONTENT, "00");
    EXPECT_TRUE(sees("标题: 冲级有礼")) << "an absent list changes nothing";
    // The screen was opened for one kind of activity, and now a list of another kind arrives. The
    // claim must use the command of the list on show, as the empty GET_AWARD log proves.
    receive(TYPE_ACTION, CMD_ACTION_VIEW_REGIST_AWARD, "0001'n' 0000 0000 00000001 00 00000007 01 01 0001'd'");
    tapButton("领取");
    receive(TYPE_ACTION, CMD_ACTION_CHOOSE_REGIST_AWARD, "00000007");
    // Here the reply to the claim marked the tier as taken, so a second tap sends nothing, unlike
    // a tier that was listed as taken from the start.
    tapButton("已领取");
    EXPECT_THAT(sent(TYPE_ACTION, CMD_ACTION_CHOOSE_REGIST_AWARD), ElementsAre(wire("00000007")));
    EXPECT_THAT(sent(TYPE_ACTION, CMD_ACTION_GET_AWARD), IsEmpty());
}

TEST_F(ActivityJourney, ADetailLeadsToItsFeature) {
    enterList();
    for (const auto& [name, feature] : {std::pair("每日登录", "LoginRewardView"),
                                        {"唤灵盛典", "HuanLingView"},
                                        {"勇闯通天塔", "TowerUIView"},
                                        {"天梯争锋", "HightLadderUIView"},
                                        {"每日历练", "TaskView"}}) {
        openActivity(name);
        tapButton("立即前往");
        EXPECT_EQ(screen(), feature);
        // The detail has forgotten its activity, so a way back to it ends at the list.
        navigator().back();
        // Going back may end at the home screen or at the list. Either way the next round needs
        // the list.
        if (screen() == "HomeView") visit(Building::Activities);
        ASSERT_EQ(screen(), "ExerciseUIView") << name;
    }
    openActivity("开服公告");
    EXPECT_TRUE(sees("活动时间: 开服后七日内"));
    EXPECT_FALSE(seesButton("立即前往"));
}

class WheelJourney : public ActivityJourney {
protected:
    // The tickets are set before the login that enterList() performs, so the count on the wheel is
    // the one given here.
    void enterWheel(int tickets) {
        launch();
        server().world().player.itemWithCode(content::kWheelTicket)->count = tickets;
        enterList();
        tapText("幸运转盘");
    }
    static auto logged() {
        return std::ranges::count_if(texts(), [](const std::string& text) { return text.starts_with("获得"); });
    }
    std::vector<Bytes> spins() { return sent(TYPE_HUANLING, C_CHOOSE_WHELL); }
};

TEST_F(WheelJourney, SpinsOnceAndTenTimesOnTicketsAndFiftyTimesOnGold) {
    enterWheel(11);
    EXPECT_TRUE(sees("1/11") && sees("x5"));
    EXPECT_FALSE(seesButton("转动10次"));
    tapButton("转动1次");
    wait(3s);
    EXPECT_EQ(logged(), 1);

    tapButton("连续转动");
    tapButton("转动50次");
    // Ten tickets are left, too few for fifty, so this spin is refused and missing from the log of
    // spins. After the ten are used up, the same button pays with gold instead.
    waitUntil([] { return bool(sees("奖券不足50张")); }, 2s);
    tapButton("转动10次");
    EXPECT_TRUE(sees("1/0") && sees("    使用20"));
    // Just short of the end of the ten spins: a tap to leave has no effect yet, and 100 ms later
    // the buttons work again.
    wait(12900ms);
    tapButton("30.png");
    ASSERT_EQ(screen(), "LotteryUIView") << "a spin takes no taps";
    wait(100ms);

    tapButton("转动50次");
    wait(65s);
    EXPECT_THAT(spins(), ElementsAre(wire("00000000"), wire("00000001"), wire("00000002")));
    // Fifty spins at 20 gold each cost 1000, which leaves 7000.
    EXPECT_EQ(player().gold, 8000 - 50 * 20);
    tapButton("30.png");
    EXPECT_EQ(screen(), "HomeView");
}

TEST_F(WheelJourney, ANewBoardReplacesTheOldAndEachPrizeIsLoggedOnce) {
    enterWheel(1);
    receive(TYPE_HUANLING, C_VIEW_WHELL,
            "00000002 01f6 0001'a' 01 00000007 0003'甲' 01f6 0001'a' 01 00000007 0003'乙' 00000003 00000014");
    EXPECT_FALSE(sees("x5"));
    tap({250, 360});
    EXPECT_TRUE(sees("a"));
    tapButton("关闭");

    // Prizes are matched to the board by id. Id 7 fills both slots but gives one line in the log,
    // and id 8 is on no slot and gives none.
    receive(TYPE_HUANLING, C_CHOOSE_WHELL, "00000002 0001'a' 00000007 0001'b' 00000008 00000001");
    wait(4s);
    EXPECT_EQ(logged(), 1) << "one prize stands in two slots, the other in none";
    EXPECT_TRUE(sees("获得a"));
}

}  // namespace
}  // namespace talvero
