/*
 * Checks how the game client behaves when the link to the sandbox server breaks, stalls or
 * delivers frames in odd pieces, and how dialogs defined by the server turn into requests. Faults
 * are switched on in the sandbox, the client is driven by taps and waits, and the recorded
 * requests and visible texts are compared. A fault stays on until the test resets it, so the order
 * of setting faults, tapping and waiting matters.
 */
#include "game/home/home_handler.h"
#include "sandbox/session.h"
#include "support/journey.h"

namespace talvero {
namespace {

using namespace CommandConfig;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::string_view kReconnectButton = "66.png";

class GameConnection : public Journey {
protected:
    // Returns only when the reconnect button is up, so a test can tap it straight away.
    void dropConnection() {
        server().dropConnection();
        waitUntil([] { return seesButton(kReconnectButton); });
    }
};

TEST_F(GameConnection, AFailedRetryAndThenAReconnectThatKeepsTheScreen) {
    logIn();
    tapButton("53.png");
    // Taken before the break, so this count is also the index of the first request after the
    // reconnect.
    const std::size_t requestsBefore = server().requests().size();
    server().faults().refuseGame = true;
    dropConnection();

    tapButton(kReconnectButton);
    EXPECT_TRUE(seesButton(kReconnectButton)) << "the button comes back after a failed attempt";
    server().faults().refuseGame = false;
    tapButton(kReconnectButton);
    EXPECT_TRUE(sees("正在连接网络，请稍后...")) << "too early";

    wait(20s);
    // Changed while the client is cut off: the new amount can only show if the reconnect loads
    // fresh data.
    server().world().player.gold = 4321;
    tapButton(kReconnectButton);
    EXPECT_TRUE(sees("网络已经重新连接，请继续游戏"));
    EXPECT_TRUE(sees("4321"));
    EXPECT_EQ(screen(), "TaskView");
    EXPECT_FALSE(seesButton(kReconnectButton));
    EXPECT_FALSE(driver().waiting());

    const std::vector<sandbox::Request>& requests = server().requests();
    ASSERT_GT(requests.size(), requestsBefore);
    EXPECT_EQ(requests[requestsBefore].fields, requests[0].fields) << "the same login message";
    // The numbering goes on across the break instead of starting again.
    EXPECT_EQ(requests[requestsBefore].sequence, requests[requestsBefore - 1].sequence + 1);
}

TEST_F(GameConnection, ACloseBeforeTheFirstHomeDataStillLeadsHome) {
    launch({});
    enterServer();
    waitForScreen("CreateRoleUIView");
    dropConnection();
    // The character is made on the server while the client is away, so the reconnect finds one and
    // skips the creation screen.
    server().world().createRole("云岚", 1, 0);
    tapButton(kReconnectButton);
    EXPECT_EQ(screen(), "HomeView");
    EXPECT_FALSE(sees("网络已经重新连接，请继续游戏"));
}

TEST_F(GameConnection, ManyRequestsShareOneOverlayThatSpeaksLateAndGivesUpAfterTwentySeconds) {
    logIn();
    server().faults().holdFrames = true;
    tapButton("53.png");
    wait(150ms);
    EXPECT_TRUE(driver().waiting());
    EXPECT_FALSE(sees("网络通信中，请耐心等待"));
    // At 150 ms the overlay already blocks but has no text; at 250 ms the text is there.
    wait(100ms);
    EXPECT_TRUE(sees("网络通信中，请耐心等待"));

    wait(10s);
    // A second request some 10 s after the first. 0.15 + 0.1 + 10 + 9.5 = 19.75 s is still within
    // the limit, and the last half second passes it. Had this request restarted the clock, the
    // overlay would still be up then.
    MyHomeHandler::getInstance().sendLife();
    wait(9500ms);
    EXPECT_TRUE(driver().waiting()) << "the time-out counts from the first request";
    wait(500ms);
    EXPECT_TRUE(sees("您的当前网络状态不佳，请退出游戏重新登陆"));
    EXPECT_FALSE(driver().waiting());

    // Clearing the faults lets the held frames go, and the empty wait gives the client a turn to
    // handle them.
    server().faults() = {};
    wait(0ms);
    EXPECT_EQ(screen(), "TaskView");
    EXPECT_TRUE(sees("初入岚珀")) << "a late reply is still shown";
}

TEST_F(GameConnection, FramesArriveAByteAtATimeOrManyAtOnce) {
    launch({});
    server().world().createRole("云岚", 1, 0);
    server().world().player.guideStep = 8;
    server().faults().splitFrames = true;
    logIn();
    EXPECT_TRUE(sees("云岚"));
    EXPECT_FALSE(driver().waiting());

    server().faults() = {.holdFrames = true};
    // Fifty grants of one gold pile up unseen, so the label stays at 500 until the release takes
    // it to 550 in one go.
    for (int i = 0; i < 50; ++i) server().session().grant({sandbox::kGold, 1});
    wait(100ms);
    EXPECT_TRUE(sees("500"));
    server().faults() = {};
    wait(0ms);
    EXPECT_TRUE(sees("550"));
}

TEST_F(GameConnection, AServerDialogsButtonsSendItsParameters) {
    logIn();
    server().faults().ignoreRequests = true;

    // A button's command packs the type into the upper half and the sub-command into the lower:
    // 00190003 is type 25, sub-command 3. The last two numbers are its parameters and go back
    // unchanged.
    receive(TYPE_TOP, CMD_UISYSTEM_TWO_PARA,
            "01 0006'提示' 0012'确定要解散？' 0003'是' 0003'否' 00190003 ffffffff 00000007 fffffffe");
    tapButton("是");
    EXPECT_THAT(sent(25, 3), ElementsAre(wire("00000007 fffffffe")));
    EXPECT_FALSE(sees("确定要解散？"));

    // The value ffffffff means no command, so the button closes the dialog and the count of
    // requests stays the same.
    receive(TYPE_TOP, CMD_UISYSTEM, "01 0006'好的' 0006'关闭' 0000 ffffffff ffffffff");
    EXPECT_TRUE(driver().waiting()) << "this kind leaves the overlay up";
    receive(TYPE_TOP, REMOVE_WAIT_PANEL);
    const std::size_t requestsBefore = server().requests().size();
    tapButton("关闭");
    EXPECT_FALSE(sees("好的"));
    EXPECT_EQ(server().requests().size(), requestsBefore);

    receive(TYPE_TOP, CMD_UISYSTEM, "07 0009'不认识' 0003'好' 0000 ffffffff ffffffff");
    tapButton("好");
    EXPECT_FALSE(sees("不认识")) << "a kind of dialog that the client does not know is shown as text";

    // Here the second button has the command, 00110004 for type 17 and sub-command 4, and the
    // parameter is text instead of two numbers.
    receive(TYPE_TOP, CMD_UISYSTEM_ONE_LONG, "01 0000 0006'加入' 0003'是' 0003'否' ffffffff 00110004 0002'42'");
    tapButton("否");
    EXPECT_THAT(sent(17, 4), ElementsAre(wire("0002'42'")));

    receive(TYPE_TOP, CMD_UISYSTEM, "01 000f'去充值吗？' 0006'充值' 0000 000e000a ffffffff");
    receive(TYPE_TOP, REMOVE_WAIT_PANEL);
    tapButton("充值");
    EXPECT_EQ(screen(), "ChongUIView");
    EXPECT_THAT(sent(TYPE_VALUEADD, CMD_CHARGE_TOP), IsEmpty()) << "this command only opens the recharge screen";
}

}  // namespace
}  // namespace talvero
