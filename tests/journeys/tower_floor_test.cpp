/*
 * Plays the tower's floor screen by tapping it, then checks what is shown and what the client
 * sent. enterFloor sets the sandbox's next point after the login and before the visit, so that the
 * floor opens in the state a test wants. tapPoint, challenge and fight build on one another, and
 * the tests go on from there through the door, to a boss or back to the hub. Positions count from
 * 1 but floor().points from 0, so points[3] is point 4.
 */
#include "sandbox/families/tower_floor.h"

#include "content/tower.h"
#include "game/battle/banners.h"
#include "game/battle/fight_view.h"
#include "support/fight_journey.h"

namespace talvero {
namespace {

using namespace CommandConfig;
using testing::ElementsAre;

class TowerFloorJourney : public FightJourney {
protected:
    static constexpr Point kDoor{320, 260};

    sandbox::TowerFloor& floor() { return server().world().state<sandbox::TowerFloor>(); }

    void enterFloor(int nextPoint = 1) {
        logIn();
        floor().next = nextPoint;
        visit(Building::Tower);
        tapButton("进入通天塔");
        ASSERT_EQ(screen(), "TowerFightView");
    }

    void tapPoint(int position) {
        // The three spots repeat in each room of three points: position 9 gives (9 - 1) % 3 = 2,
        // the third spot. The tap lands 60 above the spot itself.
        const content::Spot spot = content::kTowerSpots[(position - 1) % 3];
        tap({spot.x, spot.y - 60});
    }

    void challenge(int position) {
        tapPoint(position);
        waitUntil([] { return seesButton("挑战"); }, 5s);
        tapButton("挑战");
    }

    void fight(int position) {
        // After a win this ends on the floor again, but a defeat can end at the hub, so callers
        // check the screen themselves.
        challenge(position);
        skipFight();
        leaveResult();
    }
};

TEST_F(TowerFloorJourney, ABoxTwoFightsAndOnIntoTheNextRoom) {
    enterFloor();
    EXPECT_TRUE(sees("12层-1"));
    EXPECT_FALSE(sees(floor().points[1].name)) << "points after the next one are hidden";
    EXPECT_FALSE(seesPicture("nextBtn.bpng"));

    challenge(1);
    EXPECT_TRUE(seesPart("获得蓝星石×2"));
    tapButton("33.png");
    EXPECT_EQ(screen(), "TowerFightView") << "nothing takes a tap while the box opens";
    waitUntil([] { return static_cast<bool>(sees("12层-2")); }, 5s);
    EXPECT_TRUE(sees("空宝箱"));
    tapPoint(1);
    // A button that came late would be missed without this pause, and the check for its absence
    // would prove nothing.
    wait(3s);
    EXPECT_FALSE(seesButton("挑战")) << "a taken point takes no taps";

    tapButton("增益");
    EXPECT_TRUE(seesPart(" +5%"));
    tapButton("增益");
    EXPECT_FALSE(seesPart(" +5%"));

    fight(2);
    EXPECT_EQ(FightView::getInstance().context.mapID, content::kTowerMaps[0]);
    EXPECT_TRUE(sees("12层-3"));
    fight(3);
    tap(kDoor);
    waitUntil([] { return seesPicture("map20.jpg"); }, 5s);
    EXPECT_TRUE(sees(floor().points[3].name));
    EXPECT_FALSE(seesPicture("nextBtn.bpng"));
    // One message for each point, with its number in 32 bits. The second tap on point 1 and the
    // tap on the door have added none.
    EXPECT_THAT(sent(TYPE_TOWER, TOWER_FIGHT), ElementsAre(wire("00000001"), wire("00000002"), wire("00000003")));
}

TEST_F(TowerFloorJourney, TheGuardianOpensTheNextFloor) {
    enterFloor(9);
    EXPECT_TRUE(seesPicture("map21.jpg")) << "a floor starts in the room of its next point";
    challenge(9);
    wait(500ms);
    EXPECT_TRUE(FightBossUI::getInstance().isOpen());
    tapButton("33.png");
    EXPECT_EQ(screen(), "TowerFightView") << "nothing takes a tap while the banner passes";
    skipFight();
    leaveResult();

    tap(kDoor);
    waitUntil([] { return static_cast<bool>(sees("13层-1")); }, 5s);
    // The first entry came from the hub and the second from the door. Neither names a floor, so
    // the server decides which one comes next.
    EXPECT_THAT(sent(TYPE_TOWER, TOWER_ENTRY), ElementsAre(Bytes(), Bytes()));
    tapButton("33.png");
    EXPECT_TRUE(sees("12 - 9")) << "the push has kept the hub's record current";
    tapButton("30.png");
    EXPECT_EQ(screen(), "HomeView");
}

TEST_F(TowerFloorJourney, ADefeatByABossLeavesItStandingOnTheFloor) {
    enterFloor(sandbox::TowerFloor::kAmbushPoint);
    // Position 6 and index 5 are written out in this test, so a change of kAmbushPoint has to be
    // carried over to them.
    fight(6);
    ASSERT_EQ(screen(), "TowerFightView");
    EXPECT_TRUE(seesPicture("64.png"));
    tapPoint(6);
    waitUntil([] { return static_cast<bool>(sees("是否查看讨伐状态")); }, 5s);
    tapButton("查看");
    EXPECT_EQ(screen(), "BossTowerUIView");
    EXPECT_TRUE(sees(floor().points[5].name));
}

TEST_F(TowerFloorJourney, AnyOtherDefeatLeadsToTheHub) {
    enterFloor(2);
    // At this layer the fight for point 2 is lost, which is what the test needs.
    floor().layer = 90;
    fight(2);
    EXPECT_EQ(screen(), "TowerUIView");
    EXPECT_TRUE(sees("2 / 3"));
}

TEST_F(TowerFloorJourney, TheLineUpThatADefeatAdvisesLeadsBackToTheHubWithoutTheBar) {
    enterFloor(2);
    floor().layer = 90;
    for (const std::string_view wayOut : {"30.png", "33.png"}) {
        challenge(2);
        skipFight();
        tapButton("调整阵型");
        ASSERT_EQ(screen(), "TeamView");
        tapButton(wayOut);
        ASSERT_EQ(screen(), "TowerUIView");
        EXPECT_TRUE(seesButton("进入通天塔"));
        for (const char* bar : {"29.png", "73.png", "53.png", "54.png", "74.png"})
            EXPECT_FALSE(seesPicture(bar)) << bar << " after " << wayOut;
        tapButton("进入通天塔");
    }
}

TEST_F(TowerFloorJourney, AResultWithoutBoxOrBattleLetsThePlayerGoOn) {
    enterFloor();
    const std::size_t buttons = Survey::take().buttons.size();
    // Set only after the floor is open. The challenge then gets no answer but the one pushed by
    // hand below.
    server().faults().ignoreRequests = true;
    challenge(1);
    receive(TYPE_TOWER, TOWER_FIGHT, "02");
    EXPECT_EQ(Survey::take().buttons.size(), buttons) << "the top bar has its buttons back";
    tapButton("33.png");
    EXPECT_EQ(screen(), "TowerUIView");
}

TEST_F(TowerFloorJourney, APositionOutsideTheFloorShowsTheFirstRoom) {
    enterFloor();
    // 0 and 10 lie just outside the points 1 to 9. At the lowest int even position - 1 would
    // overflow, so the range has to be checked before any arithmetic.
    for (const int position : {0, -7, 10, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
        floor().next = position;
        tapButton("33.png");
        tapButton("进入通天塔");
        EXPECT_TRUE(seesPicture("map19.jpg")) << position;
    }
}

}  // namespace
}  // namespace talvero
