/*
 * Plays the new player's guide from the first launch to its end, and resumes it from the steps a
 * server may have stored. logInAt stores a step before entering the server, because the login is
 * what tells the client where to resume. followToTheEnd then taps its way through, handing
 * highlighted steps to followStep and closing tip cards itself. The later tests cover empty
 * stories, taps that miss, late data, and a lost connection.
 */
#include <fmt/format.h>

#include "core/scene.h"
#include "game/common/talk_ui.h"
#include "game/login/begin_space.h"
#include "game/login/login_handler.h"
#include "game/tutorial/guide.h"
#include "sandbox/world.h"
#include "support/journey.h"

namespace talvero {
namespace {

using namespace CommandConfig;
using testing::ElementsAre;
using testing::IsEmpty;

class Tutorial : public Journey {
protected:
    static int step() { return Guide::getInstance().guideID; }
    // A tip card has no step of its own: the guide is open while its id is 0.
    static bool showsTip() { return Guide::getInstance().isOpen() && step() == 0; }

    void logInAt(int storedStep) {
        launch({});
        server().world().createRole("云岚", 1, 0);
        server().world().player.guideStep = storedStep;
        enterServer();
    }

    void readTalk() {
        waitUntil([] { return TalkUI::getInstance().isOpen(); });
        // The limit of ten pages keeps a talk that never closes from hanging the test.
        for (int page = 0; page < 10 && TalkUI::getInstance().isOpen(); ++page) tap({320, 800});
    }

    /// Taps the middle of the highlight, and checks that the control which this presses lies inside it.
    void followStep() {
        const int id = step();
        // Read before the tap, because the tap moves the guide on and the area would then belong
        // to another step.
        const Rect area = guideStep(id).area;
        SCOPED_TRACE(fmt::format("step {}", id));
        // The finger's own press and click, and the hook's event.
        std::vector<Point> touches;
        const auto note = [&](const Event& event) { touches.push_back(event.local); };
        // Listening at the root catches the events whichever control they are aimed at. Both
        // connections end with this function, so a later step counts from zero again.
        const Connection presses = Scene::getInstance().root.listen(EventType::Press, note);
        const Connection clicks = Scene::getInstance().root.listen(EventType::Click, note);
        wait(500ms);
        tap(area.centre());
        ASSERT_EQ(touches.size(), 3u);
        // Each touch must lie at least 10 inside the edge, so a control that barely meets its
        // highlight fails here.
        for (const Point touch : touches) EXPECT_TRUE(area.grown(-10).contains(touch)) << touch.x << ", " << touch.y;
        waitUntil([=] { return step() != id; }, 10s);
    }

    /// Returns the steps that it went through, with 0 for a tip card.
    std::vector<int> followToTheEnd() {
        std::vector<int> seen;
        // A failed ASSERT in followStep leaves only that function, so the loop has to look for it.
        // The limit of 40 leaves room for the 29 entries of a full run and stops a guide that goes
        // in circles.
        while (Guide::getInstance().isOpen() && !HasFatalFailure() && seen.size() < 40) {
            seen.push_back(step());
            showsTip() ? tap({459, 100}) : followStep();
        }
        return seen;
    }
};

TEST_F(Tutorial, FromTheFirstLaunchIntoTheFirstStage) {
    launch({});
    enterServer();
    waitUntil([] { return screen() == "CreateRoleUIView" && !BeginSpace::getInstance().isOpen(); });
    tapButton("20.png");
    tapButton("44.png");
    readTalk();
    EXPECT_EQ(screen(), "FightView");
    // This fight is watched to its end and not skipped, hence the long limit.
    waitUntil([] { return bool(sees("请点击屏幕继续")); }, 180s);
    tap({320, 480});
    waitUntil([] { return seesButton("44.png"); });
    tapButton("44.png");
    readTalk();
    EXPECT_EQ(screen(), "HomeView");
    EXPECT_TRUE(sees("神秘女孩遗落了一件古物\n火枪"));

    // 25 steps in order, with four tip cards between them.
    EXPECT_THAT(followToTheEnd(), ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 0, 8, 9, 10, 11, 12, 13, 14, 15, 0, 16, 17, 18,
                                              19, 20, 0, 21, 22, 23, 24, 25));
    EXPECT_THAT(sent(TYPE_LOGIN, STORY_4), ElementsAre(wire("04"), wire("05"), wire("06"), wire("07"), wire("08")));
    EXPECT_FALSE(Guide::getInstance().isBeginGuide);
    EXPECT_FALSE(driver().waiting());
    EXPECT_THAT(sent(TYPE_ACTION, CMD_ACTION_CHECK_LOGIN_AWARD), IsEmpty()) << "nothing interrupts the tutorial";

    const sandbox::Player& player = server().world().player;
    EXPECT_EQ(player.countOf(content::kMusket), 0) << "devoured";
    EXPECT_EQ(player.lineUp().size(), 2u);
    EXPECT_EQ(screen(), "DuplicateView");
    waitUntil([] { return TalkUI::getInstance().isOpen(); }, 10s);
}

TEST_F(Tutorial, ResumesAtEveryStoredStep) {
    // For example, {4, 0, 0, 9} means that a stored 4 asks for neither the talk nor the fight and
    // opens at step 9.
    const struct {
        int stored;
        std::size_t talks, fights;
        /// The first thing shown: a step, 0 for a tip card, or -1 for neither.
        int shown;
    } cases[] = {{0, 1, 0, -1}, {1, 0, 1, -1}, {2, 0, 0, 0},  {3, 0, 0, 0},  {4, 0, 0, 9},
                 {5, 0, 0, 13}, {6, 0, 0, 17}, {7, 0, 0, 22}, {8, 0, 0, -1}, {-1, 0, 0, -1}};
    for (const auto& [stored, talks, fights, shown] : cases) {
        SCOPED_TRACE(stored);
        // Launches anew for each case, so the messages counted below are those of this case alone.
        logInAt(stored);
        EXPECT_EQ(sent(TYPE_LOGIN, STORY_1).size(), talks);
        EXPECT_EQ(sent(TYPE_LOGIN, STORY_2).size(), fights);
        EXPECT_EQ(Guide::getInstance().isOpen() ? step() : -1, shown);
        EXPECT_EQ(Guide::getInstance().isBeginGuide, stored >= 0 && stored < 8);
        // The cases that resume on a highlighted step are also played to the end, which has to
        // store 8, the value of a finished guide.
        if (stored < 4 || stored > 7) continue;
        followToTheEnd();
        EXPECT_EQ(server().world().player.guideStep, 8);
    }
}

TEST_F(Tutorial, AStoryWithoutPagesGoesStraightOn) {
    logInAt(8);
    server().faults().ignoreRequests = true;
    // This story has no pages to tap through, so the client must ask for the fight at once, as it
    // would after the last page.
    receive(TYPE_LOGIN, STORY_1, "0001 0001 c8");
    EXPECT_THAT(sent(TYPE_LOGIN, STORY_2), ElementsAre(Bytes{}));
    receive(TYPE_LOGIN, STORY_3, "0001 0001 00");
    EXPECT_TRUE(showsTip());
    tap({320, 900});
    EXPECT_TRUE(showsTip()) << "only the card's button acts";
    EXPECT_EQ(screen(), "HomeView");
}

TEST_F(Tutorial, OnlyATapNearTheHighlightCountsAndOnlyWhenItsScreenIsReady) {
    logInAt(4);
    const Rect tasks = guideStep(9).area;
    // One past the margin of 40 around the highlight. The accepted tap below lies exactly on that
    // margin, both to the right and above.
    tap({tasks.right() + 41, tasks.y + 40});
    EXPECT_EQ(screen(), "HomeView") << "nor does it reach the pack button underneath";

    // Holds back the server's answer, so the task screen opens without its tasks. A tap on the
    // right place must not advance the guide until they are there.
    server().faults().holdFrames = true;
    tap({tasks.right() + 40, tasks.y - 40});
    EXPECT_EQ(step(), 10);
    tap(guideStep(10).area.centre());
    EXPECT_EQ(step(), 10) << "the tasks have not arrived yet";
    server().faults().holdFrames = false;
    tap(guideStep(10).area.centre());
    EXPECT_EQ(step(), 11);
}

TEST_F(Tutorial, ProgressIsNotAnsweredSoNothingWaitsForIt) {
    logInAt(8);
    LoginHandler::getInstance().sendGuideUI(8);
    wait(0ms);
    EXPECT_THAT(sent(TYPE_LOGIN, STORY_4), ElementsAre(wire("08")));
    EXPECT_FALSE(driver().waiting());
}

TEST_F(Tutorial, ReconnectingAndQuittingStayWithinReach) {
    logInAt(5);
    server().dropConnection();
    waitUntil([] { return seesButton("66.png"); });
    tapButton("66.png");
    // One from the login and one from the reconnect, after which the guide still stands where it
    // was.
    EXPECT_EQ(sent(TYPE_LOGIN, USER_CONNECT).size(), 2u);
    EXPECT_EQ(step(), 13);

    // The guide is still open here, and must block neither the back key nor the button that quits.
    driver().press(Key::Back);
    tapButton("退出");
    EXPECT_TRUE(driver().device().exiting());
}

}  // namespace
}  // namespace talvero
