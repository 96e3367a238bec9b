/*
 * Plays the home screen by taps and server messages, then checks the texts and buttons on show,
 * the bytes sent and the warnings raised. The Home tests start logged in to the sandbox server,
 * whose state some of them change to steer its answers. Several also reach into singletons such as
 * the wait overlay or the ladder view, so the order of showing, receiving and checking matters.
 * The Walking tests put a WalkScene on a bare stage instead and count time in frames.
 */
#include "game/arena/ladder_view.h"
#include "game/common/talk_ui.h"
#include "game/common/top_bar.h"
#include "game/common/walk_scene.h"
#include "net/wait_overlay.h"
#include "sandbox/families/task.h"
#include "sandbox/session.h"
#include "support/bare_stage.h"
#include "support/journey.h"

namespace talvero {
namespace {

using namespace CommandConfig;
using testing::ElementsAre;

class Home : public Journey {
protected:
    void SetUp() override { logIn(); }
    // Counts exact matches, so a row drawn twice gives 2, where sees() would only say that it is
    // there.
    static std::size_t rowsNamed(const std::string& name) {
        const std::vector<std::string> all = texts();
        return std::count(all.begin(), all.end(), name);
    }
};

TEST_F(Home, OnlyTheLastTargetOpens) {
    tap({190, 370});
    wait(200ms);
    tap({300, 720});
    wait(5s);
    EXPECT_EQ(screen(), "HomeView") << "a tap on the ground calls the visit off";

    // The walk to the first place is given up for the second; the tap on the sky must not cancel
    // that one as the ground tap did above.
    tap({450, 290});
    wait(200ms);
    tap({85, 560});
    tap({600, 300});  // the sky: no place to walk to
    waitUntil([] { return screen() != "HomeView"; });
    EXPECT_EQ(screen(), "WebShopUIView");

    tapButton("30.png");
    tap({85, 560});
    wait(100ms);
    EXPECT_EQ(screen(), "WebShopUIView") << "the hero is still where he arrived";
}

TEST_F(Home, TasksAreClaimedOnBothTabs) {
    server().session().did(sandbox::Deed::LadderFight);
    tapButton("53.png");
    tapText("初入岚珀");
    EXPECT_TRUE(sees("抵达白石村"));
    tapBeside("初入岚珀", "223.png");
    tapText("确定");
    EXPECT_THAT(sent(TYPE_ACHIEVE, C_GET_TASK_AWARD), ElementsAre(wire("00000001 00000000")));
    EXPECT_FALSE(sees("初入岚珀"));

    tapText("日常任务");
    const int gold = player().gold;
    tapBeside("天梯争锋", "223.png");
    tapText("确定");
    EXPECT_THAT(sent(TYPE_ACHIEVE, C_GET_EVERY_TASK_AWARD), ElementsAre(wire("00000066 00000000")));
    EXPECT_TRUE(sees(std::to_string(gold + 20)));

    tapButton("30.png");
    tapButton("53.png");
    EXPECT_EQ(rowsNamed("每日历练"), 1u) << "the tab is remembered";
    // 0x65 is 101, and 000c is the length of the name in bytes: four characters of three bytes
    // each in UTF-8.
    receive(TYPE_ACHIEVE, C_VIEW_TASK, "00000000 00000001 00000065 00 000c'每日历练' 0000 0000 0000 ffff ffff");
    EXPECT_EQ(rowsNamed("每日历练"), 1u) << "a second list replaces the rows";
    receive(TYPE_ACHIEVE, C_VIEW_TASK, "00000000 00000002 00000065 00");
    EXPECT_EQ(rowsNamed("每日历练"), 1u) << "a short body changes nothing";
    EXPECT_THAT(driver().takeWarnings(), testing::SizeIs(1));
}

TEST_F(Home, TheEnergyCountdownAsksForItsRefill) {
    // 0x64 is 100, so the bar stands at 100/100 with 2 seconds given. Three seconds then pass
    // without a request, which the empty list checked below proves.
    receive(TYPE_PLAYER, ENERGY_RELIVE, "00000064 00000064 00000002");
    wait(3s);
    receive(TYPE_PLAYER, ENERGY_RELIVE, "00000005 00000064 00000002");
    EXPECT_TRUE(sees("5/100") && sees("00:02"));
    wait(1s);
    EXPECT_TRUE(sees("00:01"));
    EXPECT_THAT(sent(TYPE_PLAYER, ENERGY_RELIVE), ElementsAre()) << "a full bar does not count";
    wait(1s);
    EXPECT_THAT(sent(TYPE_PLAYER, ENERGY_RELIVE), ElementsAre(Bytes()));
    EXPECT_FALSE(sees("5/100"));
}

TEST_F(Home, AReconnectKeepsTheScreenAndRedrawsTheBar) {
    tapButton("53.png");
    server().dropConnection();
    // Changed only once the connection is down, so the new figure can reach the bar only through
    // what the reconnect brings.
    server().world().player.gold = 4321;
    tapButton("66.png");
    EXPECT_EQ(screen(), "TaskView");
    EXPECT_TRUE(sees("网络已经重新连接，请继续游戏"));
    EXPECT_TRUE(sees("4321"));
    // One request comes from the login, the other from the reconnect.
    EXPECT_THAT(sent(TYPE_PACK, CMD_PACKAGE_VIEW), testing::SizeIs(2));
}

TEST_F(Home, PushesLeaveTheWaitAloneAndANewDayRefillsEvenAnEmptyLadder) {
    LadderAttempts& ladder = HightLadderUIView::getInstance().data.selfInfo;
    ladder = {10, 0};
    SendNetLoadingUI::getInstance().show();
    // 0x0c is 12 and 0x0a is 10, the two counts compared at the end.
    receive(TYPE_PLAYER, UPDATE_SOME_OF_DAY, "0c 0a");
    receive(TYPE_PLAYER, UPDATE_NPC_CANSEE, "01 02 03");
    receive(TYPE_PLAYER, UPDATE_LIFEXP_LEVELUP, "0002'46' 0002'20' 04 0000000a 000001f4 00");
    EXPECT_TRUE(driver().waiting());
    EXPECT_EQ(std::tie(ladder.maxFightCounts, ladder.curFightCounts), std::tuple(12, 10));
}

TEST_F(Home, TheMapAndHomeButtonsShareALock) {
    SendNetLoadingUI::getInstance().show();
    receive(TYPE_ACHIEVE, C_UPDATE_TASK_NUM, "0000000c");
    EXPECT_FALSE(driver().waiting()) << "every message of the task family ends the wait, its pushes too";
    EXPECT_TRUE(sees("9+"));
    tapButton("51.png");
    EXPECT_FALSE(seesButton("55.png"));
    tapButton("56.png");
    EXPECT_TRUE(sees("请稍后重试"));
    wait(1s);
    tapButton("56.png");
    EXPECT_TRUE(seesButton("55.png"));
}

TEST_F(Home, ScreensLeftWhileLoadingOrOpenedAgainAndAgainLeaveNothingBehind) {
    driver().client().pointerPressed({260, 900});
    driver().client().pointerReleased({260, 900});
    ASSERT_TRUE(LoadManager::getInstance().busy());
    navigator().back();
    wait(0ms);

    std::size_t poolSize = 0;
    for (int visit = 0; visit < 6; ++visit) {
        // The baseline is taken after one full visit, so whatever the first visit leaves in the
        // pool is allowed; the five later ones must add nothing.
        if (visit == 1) poolSize = CorePool::size();
        tapButton("53.png");
        tapButton("33.png");
    }
    EXPECT_EQ(CorePool::size(), poolSize);
}

TEST_F(Home, ATalkThatArrivesDuringAnotherStartsAtItsOwnFirstPage) {
    std::vector<int> ended;
    const auto note = [&](int npc) { ended.push_back(npc); };
    TalkUI& talk = TalkUI::getInstance();
    talk.show({.NPC_ID = 1}, note);
    talk.show({.NPC_ID = 2, .talk = {{"一", 301, "甲"}, {"二", 301, "甲"}}}, note);
    tap({320, 300});
    // Talk 2 is on its second page here. Talk 3 has a single page, so a page number carried over
    // would point past its end. Talk 2 is cut off and never reports an end.
    talk.show({.NPC_ID = 3, .talk = {{"三", 302, "乙"}}}, note);
    EXPECT_TRUE(sees("三"));
    tap({320, 300});
    EXPECT_THAT(ended, ElementsAre(1, 3));
    EXPECT_FALSE(talk.isOpen());
}

using Walking = BareStage;

TEST_F(Walking, TheHeroStopsAtTheLastWholeStep) {
    WalkScene& scene = ui().add<WalkScene>(Point{100, 500});
    wait();
    bool arrived = false;
    scene.hero().reciveTargetPoint({200, 500}, 0, [&] { arrived = true; });
    wait(13 * Scene::kFrame);
    EXPECT_FALSE(arrived);
    wait(Scene::kFrame);
    EXPECT_TRUE(arrived);
    // He set out from 100 and halts 4 short of the target; arriving does not move him onto it.
    EXPECT_EQ(scene.hero().position(), Point(196, 500));
}

TEST_F(Walking, FiguresPulseAndHideTheHeroButDoorsDoNot) {
    WalkScene& scene = ui().add<WalkScene>(Point{100, 500});
    int arrivals = 0;
    Role& figure = scene.addRole({100, 560, "role/c101.bpng"}, [&] { ++arrivals; });
    const Role& door = scene.addPreviousDoor(nullptr);
    wait();
    EXPECT_THAT(scene.children(), ElementsAre(&door, &scene.hero(), &figure));

    const Rect place = figure.bounds();
    tap(place.centre());
    wait(5 * Scene::kFrame);
    EXPECT_EQ(arrivals, 1) << "it stands within the stop distance";
    EXPECT_NEAR(figure.width(), place.w * 1.2, 0.01);
    EXPECT_NEAR(figure.bounds().centre().y, place.centre().y, 0.01);
    wait(6 * Scene::kFrame);
    // Eleven frames after the tap the pulse is over, and the bounds must equal the copy taken
    // before it, with no scaling error left.
    EXPECT_EQ(figure.bounds(), place);
}

}  // namespace
}  // namespace talvero
