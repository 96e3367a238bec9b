/*
 * Plays the world map and its stage rooms through the client's own screens, with the sandbox
 * server answering. Scenes are set by editing the server's state or by handing the client a
 * message with receive(). The fixture's helpers build on each other: openMap() logs in, enter()
 * picks a stage there, approach() reaches a foe and fight() adds the battle, so they have to be
 * called in that order. Results are read from the screen and from sent(), whose list grows over a
 * whole test. In message strings a quoted text follows its length in bytes: 0003'甲' is one
 * character of three bytes.
 */
#include <fmt/format.h>

#include "core/frames.h"
#include "game/battle/banners.h"
#include "game/battle/fight_reward_ui.h"
#include "game/common/talk_ui.h"
#include "game/common/top_bar.h"
#include "game/common/walk_actors.h"
#include "game/world/duplicate_view.h"
#include "game/world/world_map_view.h"
#include "sandbox/families/extra_drops.h"
#include "sandbox/session.h"
#include "sandbox/stages.h"
#include "support/battle_wire.h"
#include "support/journey.h"
#include "support/wire.h"
#include "widgets/top_ui.h"

namespace talvero {
namespace {

using namespace CommandConfig;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Where the tutorial points.
constexpr Rect kFirstStage{90, 255, 335, 125}, kEnterButton{168, 608, 120, 54}, kFirstNpc{388, 475, 175, 280};
constexpr Point kBoss{320, 450}, kNextDoor{320, 250}, kPreviousDoor{270, 810};

class StageJourney : public Journey {
protected:
    /// A veteran who has not set foot in any stage.
    void launchUntravelled() {
        // The edits fall between launch and login, so the map that the client asks for later
        // already shows the stages as unvisited.
        launch();
        for (sandbox::Stage& stage : stages()) {
            stage.rewardClaimed = false;
            for (sandbox::StageFoe& foe : stage.foes) foe.stars = 0;
        }
    }
    void openMap() {
        // A test that changes the server's state calls launch() itself and makes its changes
        // before this login.
        logIn();
        tapButton("51.png");
        waitForScreen("FightWorldMapView");
    }
    void enter(std::string_view stage) {
        tapText(stage);
        tapButton("确定");
        waitForScreen("DuplicateView");
    }
    // Returns at once when no talk is open, so callers need not know whether a figure speaks.
    void hearOut() {
        while (TalkUI::getInstance().isOpen()) tap({320, 300});
    }
    void approach(Point npc) {
        tap(npc);
        // Some figures talk first and others offer the challenge straight away, so either one ends
        // the wait; hearOut() then clears the way to the button.
        waitUntil([] { return TalkUI::getInstance().isOpen() || seesButton("挑战"); });
        hearOut();
    }
    void watchFight() {
        // A failed ASSERT leaves only this helper, and the calling test goes on with its next
        // line.
        ASSERT_EQ(screen(), "FightView");
        waitUntil([] { return FightSuccsessfullUI::getInstance().isOpen(); }, 200s);
        tapText("请点击屏幕继续");
    }
    void fight(Point npc) {
        approach(npc);
        tapButton("挑战");
        watchFight();
    }
    // The address of whatever is hit at the place is cast, so anything but a Role gives null and
    // counts as no door.
    static bool doorAt(Point place) { return dynamic_cast<Role*>(&Scene::getInstance().stage.objectAt(place)); }
    // The counter is the room number over the number of rooms, such as "2/2". Its appearance is
    // what proves the arrival.
    void walkThrough(Point door, std::string_view counter) {
        tap(door);
        waitUntil([&] { return static_cast<bool>(sees(counter)); });
    }

    /// The chapter tabs in view, from `first` on: each whole or at least half out of view, none under the activity
    /// button, and an arrow at each end that hides some.
    static void expectWholeTabs(std::string_view first, bool hidesBefore, bool hidesAfter) {
        // The activity button stands in the same row as the tabs, so its y picks them out of all
        // the buttons on screen.
        const Rect activities = buttonsCalled("67.png").at(0).area;
        std::vector<std::string> labels;
        for (const SeenButton& tab : Survey::take().buttons) {
            if (tab.area.y != activities.y || tab.label.empty()) continue;
            labels.push_back(tab.label);
            EXPECT_TRUE(tab.area.intersected(activities).empty()) << tab.label;
            // A tab 120 wide may show all 120 or at most 60; anything from 61 to 119 means that
            // the strip stopped between two resting places.
            EXPECT_TRUE(tab.inView == tab.area || tab.inView.w <= tab.area.w / 2) << tab.label << " " << tab.inView.w;
        }
        // front() below needs at least one tab.
        ASSERT_FALSE(labels.empty());
        EXPECT_EQ(labels.front(), first);
        std::vector<Rect> arrows;
        seek(Scene::getInstance().root, [&](const DisplayObject& object) {
            const auto* bitmap = dynamic_cast<const Bitmap*>(&object);
            const Rect area = object.stageBounds();
            if (bitmap && bitmap->picture() == Frames::getSwords() && area.y < activities.bottom())
                arrows.push_back(area);
        });
        // The y is taken from the arrow itself, so only x decides. The two x values used below lie
        // at the left end of the strip and just short of the activity button.
        const auto beside = [&](double x) {
            return std::ranges::any_of(arrows, [x](const Rect& arrow) { return arrow.contains({x, arrow.y + 1}); });
        };
        EXPECT_EQ(beside(10), hidesBefore) << first;
        EXPECT_EQ(beside(activities.x - 11), hidesAfter) << first;
        for (const Rect& arrow : arrows) EXPECT_TRUE(arrow.intersected(activities).empty());
    }
    /// Each shown object, with everything it holds.
    static void seek(const DisplayObject& object, const std::function<void(const DisplayObject&)>& visit) {
        // A hidden container hides its children too, so the whole branch is left out.
        if (!object.visible()) return;
        visit(object);
        if (const auto* container = dynamic_cast<const DisplayContainer*>(&object)) {
            for (const DisplayObject* child : container->children()) seek(*child, visit);
        }
    }

    // This is a reference into the server's state. The client's own copy of the player is reached
    // through player() and does not change with it.
    std::vector<sandbox::Stage>& stages() { return server().world().state<sandbox::StageState>().stages; }
    sandbox::Player& traveller() { return server().world().player; }
};

TEST_F(StageJourney, FromTheMapThroughAWholeStageToTheNext) {
    launchUntravelled();
    // One level and one point short, so the 51 experience of the first fight are enough to reach
    // kLadderLevel and open the ladder.
    traveller().level = sandbox::kLadderLevel - 1;
    traveller().exp = traveller().maxExp() - 1;
    openMap();
    EXPECT_THAT(sent(TYPE_PLAYER, WORLD_MAP_VIEW), ElementsAre(wire("01"), wire("02")));
    // The second stage is still hidden here; entering it after the boss shows that the victory
    // opened it.
    EXPECT_FALSE(sees("白石村外"));
    tapText("枫岭");
    EXPECT_TRUE(sees("云溪渡口")) << "the next chapter is still shut";

    // Tapping bare places instead of labels proves that the tutorial's rectangles lie on the real
    // controls.
    tap(kFirstStage.centre());
    tap(kEnterButton.centre());
    EXPECT_THAT(sent(TYPE_PLAYER, MAP_NPC_VIEW), ElementsAre(wire("000b")));
    EXPECT_TRUE(sees("1/2"));
    EXPECT_FALSE(doorAt(kNextDoor) || doorAt(kPreviousDoor));

    approach(kFirstNpc.centre());
    EXPECT_TRUE(sees("0/10"));
    tapButton("挑战");
    watchFight();
    EXPECT_TRUE(sees("挑战胜利  评价") && sees("银币  120") && sees("阅历  51") && sees("+51"));
    tapButton("44.png");
    // Each step of the fight goes out once and names the same foe, 0x044c or 1100.
    for (const int sub : {MAP_NPC_ENTER_TALKSTART, MAP_NPC_ENTER_FIGHT, MAP_NPC_ENTER_TALKEND}) {
        EXPECT_THAT(sent(TYPE_PLAYER, sub), ElementsAre(wire("044c")));
    }
    EXPECT_TRUE(sees("开启新功能： 天梯") && seesButton("立即前往"));
    tapButton("关闭");

    walkThrough(kNextDoor, "2/2");
    walkThrough(kPreviousDoor, "1/2");
    // The tap lands at (260, 280), off the door's centre, and still has to lead through.
    walkThrough(kNextDoor + Point{-60, 30}, "2/2");
    fight(kBoss);
    tapButton("44.png");
    EXPECT_TRUE(sees("可恶……这次算你赢了！"));
    hearOut();
    EXPECT_TRUE(sees("2/2") && seesPicture("58.png"));
    EXPECT_FALSE(seesPicture("60.png")) << "the level-up has been told";
    tapButton("离开");
    enter("白石村外");
    EXPECT_TRUE(sees("1/2"));
    tapButton("33.png");
    enter("云溪渡口");
    EXPECT_FALSE(seesPicture("58.png")) << "a completion is announced once";
}

TEST_F(StageJourney, TheTutorialHooksLeadToTheFirstNpc) {
    launchUntravelled();
    FightWorldMapView& map = FightWorldMapView::getInstance();
    // The || goes on only while the answers are false, so a pass means that none of the three
    // hooks found its button.
    EXPECT_FALSE(map.guideYuXiBtn() || map.guideTipOkBtn() || DuplicateView::getInstance().guideRoleBtn());
    openMap();
    // No tap is made in this test: a hook that finds its button also sets it off. The first opens
    // the question, the second enters the stage and the third sends the player to the figure,
    // whose talk then opens.
    EXPECT_TRUE(map.guideYuXiBtn());
    EXPECT_TRUE(map.guideTipOkBtn());
    waitForScreen("DuplicateView");
    EXPECT_TRUE(DuplicateView::getInstance().guideRoleBtn());
    waitUntil([] { return TalkUI::getInstance().isOpen(); });
}

TEST_F(StageJourney, ASkippedDefeatOffersAdviceThatLeadsBackToTheRoom) {
    launch();
    // At level 200 the foe beats even the veteran, so each round below ends in defeat.
    stages().front().foes.front().level = 200;
    openMap();
    enter("云溪渡口");
    const struct {
        std::string_view button, opens;
    } advice[] = {{"调整阵型", "TeamView"}, {"古物吞噬", "OldBookUIView"}, {"古籍吞噬", "OldBookUIView"},
                  {"唤灵", "HuanLingView"}, {"培养", "PeiYangView"},       {"44.png", "DuplicateView"}};
    for (const auto& [button, opens] : advice) {
        approach(kFirstNpc.centre());
        tapButton("挑战");
        wait(4500ms);
        tapButton("跳过");
        EXPECT_TRUE(seesPicture("8.png"));
        tapText("请点击屏幕继续");
        EXPECT_TRUE(sees("挑战失败") && sees("提升战斗力推荐"));
        tapButton(button);
        ASSERT_EQ(screen(), opens);
        // The last row only closes the advice and stays in the room, so there is no screen to go
        // back from.
        if (opens != "DuplicateView") navigator().back();
        ASSERT_EQ(screen(), "DuplicateView");
    }
    // The closing talk is asked for after a victory only; six defeats must leave it unsent.
    EXPECT_THAT(sent(TYPE_PLAYER, MAP_NPC_ENTER_TALKEND), IsEmpty());
}

TEST_F(StageJourney, ALevelUpLeadsToTheFeatureThatItOpened) {
    openMap();
    const struct {
        std::string code;
        int type, subCommand;
    } features[] = {{"01", TYPE_PVP, PVP_VIEW}, {"02", TYPE_TOWER, TOWER_VIEW}, {"03", TYPE_CLAN, C_CLAN_VIEW}};
    for (const auto& [code, type, subCommand] : features) {
        // The last byte names the feature that the new level opens. The notice is kept until the
        // player stands in a stage room.
        receive(TYPE_PLAYER, UPDATE_LIFEXP_LEVELUP, "0002'46' 0002'20' 06 0000000a 000001f4" + code);
        EXPECT_FALSE(seesButton("立即前往")) << "it waits for a stage room";
        // From the second round on, the feature screen of the round before is in front, so the map
        // is put back by hand.
        navigator().setCurrentView(FightWorldMapView::getInstance());
        wait(0ms);
        enter("云溪渡口");
        tapButton("立即前往");
        EXPECT_THAT(sent(type, subCommand), SizeIs(1)) << code;
    }
}

TEST_F(StageJourney, LackingEnergyIsBoughtAndTheFightBringsExtraDrops) {
    launch();
    traveller().energy = sandbox::kStageEnergy - 1;
    openMap();
    enter("云溪渡口");
    approach(kFirstNpc.centre());
    tapButton("挑战");
    EXPECT_THAT(sent(TYPE_VALUEADD, CMD_BUY_ENERGY_TOP), SizeIs(1));
    // The shortage is noticed before the fight is requested, and the challenge stays open so that
    // it can be tapped again after the drink.
    EXPECT_THAT(sent(TYPE_PLAYER, MAP_NPC_ENTER_FIGHT), IsEmpty());
    EXPECT_TRUE(seesButton("挑战"));

    EXPECT_TRUE(sees("活力仙露") && sees("20金币"));
    tapButton("饮用");
    EXPECT_THAT(sent(TYPE_VALUEADD, CMD_BUY_ENERGY), ElementsAre(IsEmpty()));
    EXPECT_FALSE(seesButton("饮用"));
    // The player began with one point too few and the drink adds 60: kStageEnergy - 1 + 60.
    EXPECT_EQ(player().cur_life, sandbox::kStageEnergy + 59);

    server().world().state<sandbox::ExtraDropState>().percent = 100;
    // This sets the client's figure, which decides whether the fight may start; equal to the cost
    // must be enough.
    player().cur_life = sandbox::kStageEnergy;  // exactly enough
    tapButton("挑战");
    // The name takes 0x0b = 11 bytes: 3 + 2 + 3 + 2 + 1. It is split at the dots, so 赤 and 狐
    // appear as texts of their own, and the final 7 is the amount.
    receive(TYPE_ACTION, C_ACTION_EXTR_ITEM_INFO, "006e 000b'赤·狐·x' 03 02625a6e 00 00000007");
    EXPECT_FALSE(sees("获得碎片")) << "drops are held back until the result";
    watchFight();
    // One is the drop pushed above, the other comes from the server's own chance of 100 percent.
    EXPECT_THAT(texts(), testing::Contains("获得碎片").Times(2));
    EXPECT_TRUE(sees("赤") && sees("狐") && sees("7"));
    // The result is already showing, so this third drop is not held back.
    receive(TYPE_ACTION, C_ACTION_EXTR_ITEM_INFO, "006e 0006'青·x' 03 02625a6e 01 00000002");
    std::vector<double> tops;
    for (const SeenText& seen : Survey::take().texts) {
        if (seen.text == "获得碎片") tops.push_back(seen.area.y);
    }
    std::ranges::sort(tops);
    ASSERT_EQ(tops.size(), 3u);
    // With the boxes at y, y + 142 and y again, the sorted tops are y, y and y + 142, which gives
    // 0 and 142.
    EXPECT_EQ(std::tuple(tops[1] - tops[0], tops[2] - tops[0]), std::tuple(0, 142)) << "the third covers the first";
    tapText("获得碎片");
    EXPECT_FALSE(sees("获得碎片")) << "one tap closes them all";
    tapButton("44.png");
    EXPECT_EQ(screen(), "DuplicateView");
}

TEST_F(StageJourney, AChallengeThatIsIgnoredChangesNothing) {
    launch();
    traveller().energy = sandbox::kStageEnergy - 1;
    openMap();
    enter("云溪渡口");
    approach(kFirstNpc.centre());
    bool climbed = false;
    // A challenge is already open, so this call must leave its title, type and callback alone. Had
    // the type changed, the tap would climb the tower instead of asking for energy.
    FightRewardUI::getInstance().init({.id = 7, .name = "石像"}, FightRewardUI::FightType::Tower,
                                      [&] { climbed = true; });
    EXPECT_FALSE(sees("石像"));
    tapButton("挑战");
    EXPECT_FALSE(climbed);
    EXPECT_THAT(sent(TYPE_VALUEADD, CMD_BUY_ENERGY_TOP), SizeIs(1)) << "a stage fight asks for energy first";
}

TEST_F(StageJourney, NoDialogFollowsFromTheStageToTheRechargeScreen) {
    launch();
    traveller().energy = traveller().gold = 0;
    openMap();
    enter("云溪渡口");
    approach(kFirstNpc.centre());
    // Each tap needs the dialog opened by the one before: without energy the challenge offers the
    // drink, and without gold the drink offers the recharge.
    for (const char* button : {"挑战", "饮用", "充值"}) tapButton(button);
    EXPECT_EQ(screen(), "ChongUIView");
    EXPECT_FALSE(seesButton("挑战") || seesButton("饮用"));
    tapButton("33.png");
    EXPECT_EQ(screen(), "DuplicateView");
}

TEST_F(StageJourney, AThreeStarRewardIsClaimedForTheStageThatOfferedIt) {
    launch();
    // 180 + 60 = 240 stays below the limit of 250, so this first claim needs no confirmation.
    traveller().energy = 180;
    openMap();
    tapText("云溪渡口");
    tapButton("领取");
    EXPECT_EQ(player().cur_life, 240);
    tapButton("取消");
    tapText("云溪渡口");
    EXPECT_FALSE(sees("三星完成副本奖励"));
    tapButton("取消");

    // At 250 there is no room left: 0 of the 60 points could be kept, so the client asks before it
    // wastes them.
    player().cur_life = 250;
    tapText("白石村外");
    tapButton("领取");
    EXPECT_TRUE(sees("三星副本奖励60点活力，当前活力值250点,最多只能领取0点,是否领取，并舍弃60点活力？"));
    // The confirmation outlives the question under it, and another stage is tapped meanwhile.
    tap({410, 636});
    tapText("听雨竹林");
    const TopUI& confirmation = *TopUIControl::getInstance().getTop3();
    // The click is dispatched straight to the button, so whatever lies over it after the other tap
    // plays no part.
    confirmation.leftBtn->dispatch(EventType::Click);
    wait(0ms);
    // 0x0b and 0x0c are stages 11 and 12. The late confirmation claims for 12, which raised the
    // question, and not for the stage tapped afterwards.
    EXPECT_THAT(sent(TYPE_PLAYER, GET_WORLDMAP_AWARD_3STAR), ElementsAre(wire("000b"), wire("000c")));
    EXPECT_NE(FightWorldMapView::getInstance().data.getMapBtnData(12)->completeFlag, kRewardReady);
}

TEST_F(StageJourney, PagesAreRememberedAndTheFifthTabScrollsIntoView) {
    launch();
    stages()[23].foes.back().stars = 1;
    openMap();
    drag({500, 650}, {300, 650});
    wait(1s);
    enter("旧谷仓");
    tapButton("33.png");
    wait(1s);
    // The page reached by the drag is still shown after a visit to a room.
    EXPECT_TRUE(sees("旧谷仓") && !sees("云溪渡口"));

    drag({450, 200}, {200, 200});
    tapText("雪巅");
    EXPECT_TRUE(seesPicture("map105.jpg") && sees("雪巅"));
}

TEST_F(StageJourney, SevenChapterTabsComeToRestWhole) {
    openMap();
    std::string chapters = "07 01";
    // The first round adds " 0001 0065 0003'甲' 00": the chapter's number, its picture, its name
    // and a count of zero stages.
    for (int i = 0; const std::string_view name : {"甲", "乙", "丙", "丁", "戊", "己", "庚"})
        chapters += fmt::format(" {:04x} 0065 0003'{}' 00", ++i, name);
    receive(TYPE_PLAYER, WORLD_MAP_VIEW, chapters);
    wait(1s);
    expectWholeTabs("甲", false, true);
    // The order matters, since each drag starts from where the one before came to rest.
    const struct {
        int by;
        std::string_view first;
        bool hidesBefore, hidesAfter;
    } drags[] = {
        {-100, "乙", true, true},   // most of a tab: on to the next
        {-400, "丁", true, false},  // beyond the last
        {170, "丙", true, true},    // a tab and a half
        {50, "丙", true, true},     // less than half a tab
        {300, "甲", false, true},
    };
    for (const auto& [by, first, hidesBefore, hidesAfter] : drags) {
        drag({250, 200}, {250 + by, 200});
        wait(1s);
        expectWholeTabs(first, hidesBefore, hidesAfter);
    }
    drag({250, 200}, {150, 200});
    wait(1s);
    tap({15, 200});                      // through the arrow, on 乙
    expectWholeTabs("甲", false, true);  // 乙 is shown, and the strip rebuilt with the chapter after it in view
}

TEST_F(StageJourney, AnActivityOpensWhenItsCountdownRunsOut) {
    openMap();
    tapButton("67.png");
    EXPECT_TRUE(sees("关闭剩余  2时4分") && sees("开启剩余  0时1分"));
    tapText("月下幽谷");
    EXPECT_FALSE(sees("确定进入？"));

    // "0时1分" stands for less than two minutes, so 125 seconds outlast it. The client then asks
    // once, with an empty body, for the new state.
    wait(125s);
    EXPECT_THAT(sent(TYPE_PLAYER, UPDATE_ACTIVE_MAP_VIEW), ElementsAre(Bytes()));
    EXPECT_TRUE(sees("关闭剩余  0时29分"));
    tapButton("返回");
    tapButton("67.png");
    enter("月下幽谷");
}

TEST_F(StageJourney, ActivitiesAreRefreshedAtMostOnceAMinute) {
    openMap();
    const auto expireAll = [] {
        for (auto& stage : FightWorldMapView::getInstance().data.worldMapsAcive.at(0).mapBtns) stage.remainTime = 1;
    };
    // The first refresh goes out about a second from now. The second expiry, at 30 s, has to wait
    // out the minute: one request at 60 s, two at 62 s.
    expireAll();
    wait(30s);
    expireAll();
    wait(30s);
    EXPECT_THAT(sent(TYPE_PLAYER, UPDATE_ACTIVE_MAP_VIEW), SizeIs(1));
    wait(2s);
    EXPECT_THAT(sent(TYPE_PLAYER, UPDATE_ACTIVE_MAP_VIEW), SizeIs(2));
}

TEST_F(StageJourney, PushesOpenDoorsAndResetTheDay) {
    launchUntravelled();
    stages().front().foes.front().fights = 7;
    openMap();
    enter("云溪渡口");
    // 0x63 is 99, which is not the room on show, so its door stays shut; 0x6f or 111 is the right
    // one.
    receive(TYPE_PLAYER, UPDATE_MAP_CANOPEN, "0063 00");
    EXPECT_FALSE(doorAt(kNextDoor));
    receive(TYPE_PLAYER, UPDATE_MAP_CANOPEN, "006f 00");
    EXPECT_TRUE(doorAt(kNextDoor));

    // The new day sets the 7 fights back to 0 in the room that is already open, without entering
    // it again.
    receive(TYPE_PLAYER, UPDATE_SOME_OF_DAY, "0a 0a");
    approach(kFirstNpc.centre());
    EXPECT_TRUE(sees("0/10"));
    tapButton("取消");
    EXPECT_TRUE(seesButton("56.png"));
}

TEST_F(StageJourney, AnEmptyEntryIsNotDrawnSoTheFirstStageIsTheFirstReal) {
    openMap();
    // The chapter announces two stages, but the first is a bare 0000 with no fields behind it.
    // Reading must go straight on to 000b, or everything after it would be misread.
    receive(TYPE_PLAYER, WORLD_MAP_VIEW,
            "01 01 0004 0065 0006'云溪' 02 0000 000b 0006'竹林' 0005 0006 0064 0154 00 01 00 0007 0006'活力' 00");
    wait(1s);
    EXPECT_TRUE(sees("竹林"));
    EXPECT_TRUE(FightWorldMapView::getInstance().guideYuXiBtn());
    EXPECT_TRUE(sees("确定进入？"));
}

TEST_F(StageJourney, EmptyListsNeverTrapThePlayer) {
    openMap();
    tapText("沧海");
    // No activities at all: the button tapped below must leave the ordinary map in place instead
    // of opening an empty one.
    receive(TYPE_PLAYER, UPDATE_ACTIVE_MAP_VIEW, "00 02");
    receive(TYPE_PLAYER, WORLD_MAP_VIEW, "02 01  0001 0065 0003'甲' 01 0000  0002 0066 0003'乙' 00");
    tapButton("67.png");
    EXPECT_TRUE(seesPicture("map101.jpg"));
    tapText("乙");
    EXPECT_TRUE(seesPicture("map102.jpg"));

    receive(TYPE_PLAYER, MAP_NPC_VIEW, "00 000b");
    receive(TYPE_PLAYER, MAP_NPC_ENTER_TALKSTART, "0001 0001 00");
    // The zeros are hex digits, two to a byte, so they append 22 zero bytes to the battle.
    receive(TYPE_PLAYER, MAP_NPC_ENTER_FIGHT, emptyLostBattle() + std::string(2 * 22, '0'));
    EXPECT_EQ(screen(), "DuplicateView");
    tapButton("33.png");
    // Even with no chapter left to draw, the way home has to work.
    receive(TYPE_PLAYER, WORLD_MAP_VIEW, "00 01");
    wait(1s);
    tapButton("56.png");
    EXPECT_EQ(screen(), "HomeView");
}

}  // namespace
}  // namespace talvero
