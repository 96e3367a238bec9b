/*
 * Covers what happens around the login: the network probe and splash, a damaged font, the back
 * key, scaling, redrawing and the script commands. Most tests drive the client directly through
 * driver(), and several depend on the time passed since launch().
 */
#include "drive/script.h"
#include "support/journey.h"
#include "support/pack_copy.h"
#include "widgets/top_ui.h"

namespace talvero {
namespace {

using StartUp = Journey;
using testing::HasSubstr;

constexpr std::string_view kOffline = "请打开网络连接后，点击重连", kExitQuestion = "确定要退出游戏？";

TEST_F(StartUp, AFailedProbeAsksAgainAndThenTheSplashLeadsToTheLogin) {
    launch();
    // A reference into the server's faults, so each assignment below governs the next attempt.
    sandbox::HttpFault& probe = server().faults().http[sandbox::Service::Probe];
    probe.status = 503;
    wait(1s);
    // The attempts meet status 503, then a refused connection, then no fault; the question must
    // return after the first two.
    for (const sandbox::HttpFault& next : {sandbox::HttpFault{.refuse = true}, sandbox::HttpFault{}}) {
        EXPECT_TRUE(sees(kOffline));
        probe = next;
        tapText("重连");
    }
    EXPECT_FALSE(sees(kOffline));
    // Together with the 25 ms below this makes exactly 5 s of splash.
    wait(4975ms);
    EXPECT_EQ(screen(), "LoadingStartView");
    wait(25ms);
    EXPECT_NE(screen(), "LoadingStartView");
}

class DamagedPack : public Journey {
protected:
    const PackCopy pack;
};

TEST_F(DamagedPack, ACutFontGivesWayToTheBuiltOne) {
    // The cut has to come before launch(), and it touches only this fixture's copy of the pack.
    pack.cut("embedded/ShaoER.ttf", 1'000);
    launch({.veteran = true}, {.resources = pack.folder});
    EXPECT_THAT(driver().takeWarnings(), testing::ElementsAre(HasSubstr("embedded/ShaoER.ttf")));
    waitForScreen("SelectServerUIView");
    EXPECT_TRUE(sees("1区 青岚谷"));
    logIn();
    EXPECT_TRUE(sees("岚山旅人"));
}

TEST_F(StartUp, TheBackKeyAsksOverAnOpenDialogWhichStaysModal) {
    launch();
    driver().press(Key::Back);
    EXPECT_FALSE(sees(kExitQuestion)) << "ignored in the first second";
    logIn();
    shuoTip("请先阅读");
    driver().press(Key::Back);
    // The second press must not stack another question, as a single cancel has to remove it.
    driver().press(Key::Back);
    // This button belongs to the tip under the question, so the tap must have no effect; the tip
    // is still there at the end.
    tapText("关闭");
    tapText("取消");
    EXPECT_FALSE(sees(kExitQuestion));
    tapButton("53.png");
    EXPECT_EQ(screen(), "HomeView");
    EXPECT_TRUE(seesPart("请先阅读"));

    driver().press(Key::Back);
    tapText("退出");
    EXPECT_TRUE(driver().device().exiting());
    EXPECT_EQ(static_cast<LocalChannel&>(*platform().channel).calls.back(), "exit");
}

TEST_F(StartUp, TheSurfaceIsStretchedOverAnyScreen) {
    launch({.veteran = true}, {.size = Size{1080, 1920}});
    logIn();
    // 1080 / 640 = 1.6875 and 1920 / 960 = 2, so each axis has its own factor: (260, 900) on the
    // surface is (438.75, 1800) on the screen.
    driver().client().pointerPressed({260 * 1.6875, 900 * 2});
    driver().client().pointerReleased({260 * 1.6875, 900 * 2});
    EXPECT_EQ(screen(), "TaskView");
}

TEST_F(StartUp, AnUnchangedScreenIsNotDrawnAgain) {
    launch();
    wait(2s);
    EXPECT_TRUE(driver().client().draw(driver().renderer()));
    wait(1s);
    // draw() returns false when nothing has changed since the last drawing.
    EXPECT_FALSE(driver().client().draw(driver().renderer()));
}

TEST_F(StartUp, ScriptsGetOneLineOfJsonForEachCommand) {
    launch();
    EXPECT_EQ(runCommand(driver(), "state"),
              R"({"ok":true,"screen":null,"waiting":false,"warnings":[],"texts":[],"buttons":[]})");
    // "wait 1000" comes first because the back key is ignored during the first second.
    for (const char* good : {"wait 1000", "wait 0", "tap 1 2.5", "drag 0 0 9 9", "back"}) {
        EXPECT_EQ(runCommand(driver(), good), R"({"ok":true})") << good;
    }
    for (const char* bad :
         {"", "wait", "wait -1", "tap 1", "tap a b", "tap-text 无", "type 字", "shot /no/such/a.png", "\xff"}) {
        EXPECT_THAT(runCommand(driver(), bad), testing::StartsWith(R"({"ok":false,"error":")")) << bad;
    }
    EXPECT_THAT(runCommand(driver(), "state"),
                testing::AllOf(HasSubstr(R"("screen":"LoadingStartView")"), HasSubstr(R"("label":"取消")")));
    runCommand(driver(), "tap-text 取消");
    EXPECT_FALSE(sees(kExitQuestion));
}

}  // namespace
}  // namespace talvero
