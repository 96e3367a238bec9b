/*
 * Plays the way from launch to the home screen: channel login, account and bulletin services,
 * server list, update manifest, game connection and, for a new player, the creation of a role.
 * Payments run through the same account service and channel. The tests spoil single answers with
 * faults, set after launch() and before the step whose request they concern, and later clear them
 * to show that the player can go on. Results are read from the screen, the HTTP requests, the game
 * messages and the calls kept by the local channel.
 */
#include <filesystem>

#include <fmt/format.h>

#include "core/load_manager.h"
#include "game/login/account_service.h"
#include "game/login/begin_space.h"
#include "game/login/login_view.h"
#include "platform/log.h"
#include "support/journey.h"
#include "support/pack_copy.h"
#include "support/peer.h"

namespace talvero {
namespace {

using namespace CommandConfig;
using sandbox::Service;
using testing::ElementsAre;
using testing::IsEmpty;

class Login : public Journey {
protected:
    // Returns the live entry, so a change applies to the answers that follow; assigning {} brings
    // the ordinary answer back.
    sandbox::HttpFault& fault(Service service) { return server().faults().http[service]; }
    static LocalChannel& channel() { return static_cast<LocalChannel&>(*platform().channel); }
    static const std::vector<std::string>& installed() {
        return static_cast<LocalDeviceExtension&>(*platform().extension).handedOver;
    }

    /// Each request to a service as "path field=value ...".
    std::vector<std::string> asked(Service service) {
        std::vector<std::string> lines;
        for (const sandbox::HttpRequest& request : server().httpRequests()) {
            if (request.service != service) continue;
            lines.push_back(request.path);
            for (const auto& [name, value] : request.form) lines.back() += fmt::format(" {}={}", name, value);
        }
        return lines;
    }

    // Searches depth first, the object itself before its children, and returns the first picture
    // with this url, or null if there is none.
    static const DisplayObject* pictureOf(const DisplayObject& object, std::string_view url) {
        if (const auto* bitmap = dynamic_cast<const GBitmap*>(&object); bitmap && bitmap->url() == url) return bitmap;
        if (const auto* container = dynamic_cast<const DisplayContainer*>(&object)) {
            for (const DisplayObject* child : container->children()) {
                if (const DisplayObject* found = pictureOf(*child, url)) return found;
            }
        }
        return nullptr;
    }

    void waitForText(std::string_view text) {
        waitUntil([=] { return bool(sees(text)); });
    }
    void waitOutIntro() {
        waitUntil([] { return !BeginSpace::getInstance().isOpen(); });
    }
    // The screen is already up beneath the intro, which takes every touch, so the helper returns
    // only once the intro has closed.
    void reachRoleCreation() {
        enterServer();
        waitForScreen("CreateRoleUIView");
        waitOutIntro();
    }

    /// Cuts each picture that the art tool painted to half its length.
    void cutEveryPicture(const PackCopy& pack) {
        // The size is read from the built pack and not from the copy, so half of the whole file
        // remains whatever the copy holds. Without a readable size list nothing is cut.
        for (const auto& [path, size] : parseSizes(platform().files.readBuiltIn("txt/sizes.txt").value_or("")))
            pack.cut(path, std::filesystem::file_size(PackCopy::builtPack() + "/" + path) / 2);
    }

    /// Each text and button of the server list and of the home screen, with its place and size.
    std::vector<std::string> layoutsOnTheWayHome() {
        // Must start at the server list, before a login. The lines keep the order of the survey,
        // so two runs are equal only if order, place and size all agree.
        std::vector<std::string> lines;
        const auto survey = [&] {
            for (const SeenText& text : Survey::take().texts) {
                lines.push_back(
                    fmt::format("{} at {},{} {}x{}", text.text, text.area.x, text.area.y, text.area.w, text.area.h));
            }
            for (const SeenButton& button : Survey::take().buttons) {
                lines.push_back(fmt::format("button {} {} at {},{} {}x{}", button.picture, button.label, button.area.x,
                                            button.area.y, button.area.w, button.area.h));
            }
        };
        waitForScreen("SelectServerUIView");
        survey();
        logIn();
        survey();
        return lines;
    }
};

TEST_F(Login, FromLaunchToHomeAndTheServerIsRemembered) {
    launch();
    waitForScreen("SelectServerUIView");
    EXPECT_THAT(asked(Service::Bulletin), ElementsAre("/r8bullent/manager cmdType=view"));
    EXPECT_THAT(asked(Service::Account),
                ElementsAre("/kelogame/servlet/GameServerlet cmdType=userLogin sessionid=local-session"));
    EXPECT_THAT(channel().calls, testing::Contains("showFloatButton"));

    tapText("1区 青岚谷");
    wait(100ms);
    const DisplayObject* listFrame = pictureOf(Scene::getInstance().root, "ui/login/icon15.png");
    ASSERT_NE(listFrame, nullptr);
    EXPECT_NEAR(buttonsCalled("2区 琥珀川").front().area.centre().x, listFrame->stageBounds().centre().x, 1)
        << "the rows stand in the middle of the list's frame";
    drag({320, 480}, {320, 260});
    wait(1s);
    tapText("7区 流云渡");
    EXPECT_FALSE(sees("8区 苍龙泽")) << "choosing closes the list";
    logIn();
    EXPECT_THAT(asked(Service::Manifest), ElementsAre("/update/AndroidAirVersion.xml"));
    // Each string follows its length in two bytes. The second is the number of the chosen server;
    // the fifth, also '7', is something else, as it stays '7' when server 1 is entered.
    EXPECT_THAT(sent(TYPE_LOGIN, USER_CONNECT),
                ElementsAre(wire("0005'10001' 0001'7' 0007'sandbox' 0001'0' 0001'7' 01000201")));
    EXPECT_EQ(server().requests().front().sequence, 1);
    // The file holds a two-byte length and the text. The size 3 is passed because the string
    // starts with a zero byte, and the literal is split because "\17" would be read as one octal
    // character.
    EXPECT_EQ(platform().files.readPrivate("txt/cookies.cok"), std::string("\0\1"
                                                                           "7",
                                                                           3));
    EXPECT_FALSE(LoadManager::getInstance().isCached("ui/login/icon0.png"));

    driver().relaunch();
    waitForScreen("SelectServerUIView");
    EXPECT_TRUE(sees("7区 流云渡"));

    // The length now says 5 though one byte follows. It is written before the relaunch, which is
    // when the saved server is read.
    platform().files.writePrivate("txt/cookies.cok", std::string("\0\5"
                                                                 "7",
                                                                 3));
    driver().relaunch();
    waitForScreen("SelectServerUIView");
    EXPECT_TRUE(sees("1区 青岚谷")) << "a damaged file is no saved server";
}

TEST_F(Login, APackWhosePicturesAreCutShortMovesNothing) {
    launch();
    const std::vector<std::string> intact = layoutsOnTheWayHome();

    const PackCopy cut;
    cutEveryPicture(cut);
    // The cut pack is used in two places: first as the resources folder, with the built pack
    // behind it to supply whole pictures, then as the built-in pack itself, where only the sizes
    // can keep the layout in place.
    const struct {
        std::string_view pack;
        Settings settings;
        std::string builtInPack;
        testing::Matcher<std::vector<std::string>> warnings;
    } cases[] = {
        {"another pack, which the built one makes up for",
         {.resources = cut.folder},
         "",
         testing::AllOf(testing::Contains("IO错误：   embedded/ColorBlock.png, taken from the built pack"),
                        testing::Each(testing::EndsWith(kFromBuiltIn)))},
        {"the program's own, with no other to take the pictures from",
         {},
         cut.folder,
         testing::Contains("IO错误：   ui/game/icons/icon76.png")},
    };
    for (const auto& [pack, settings, builtInPack, warnings] : cases) {
        launch({.veteran = true}, settings, builtInPack);
        EXPECT_EQ(layoutsOnTheWayHome(), intact) << pack;
        EXPECT_THAT(driver().takeWarnings(), warnings) << pack;
    }
}

TEST_F(Login, TheButtonStartsOverAfterEveryKindOfRefusal) {
    launch();
    channel().loginStatus = ChannelEvent::Status::Cancelled;
    waitForScreen("LoginUIView");
    wait(1s);
    EXPECT_THAT(asked(Service::Account), IsEmpty());

    channel().loginStatus = ChannelEvent::Status::Success;
    // The first reply has a code other than 0. The second has code 0 but an empty server list,
    // which counts as a refusal too.
    for (const char* refusal :
         {R"({"cmdType":"userLogin","code":"1"})", R"({"cmdType":"userLogin","code":0,"userID":"10001","list":[]})"}) {
        fault(Service::Account).body = refusal;
        tapButton("登陆");
        waitForText("登陆验证失败，请重新登陆");
        EXPECT_FALSE(driver().waiting());
        // Both rounds wait for the same text, so time must pass between them, or the second could
        // be satisfied by the notice of the first.
        wait(2s);
    }

    // A body that is not JSON is reported as a network problem, not as a refused login.
    fault(Service::Account).body = "<html>";
    tapButton("登陆");
    waitForText("您的当前网络状态不佳，请退出游戏重新登陆");
    EXPECT_EQ(screen(), "LoginUIView");

    fault(Service::Account) = {};
    tapButton("登陆");
    logIn();
}

TEST_F(Login, TheMaintenanceNoticeBlocksUntilClosedOrForGood) {
    launch();
    fault(Service::Bulletin).body =
        R"({"cmdType":"view","maintain":1,"bullent":"今晚十点停服维护，预计两小时后开放。给您带来的不便，敬请谅解。"})";
    enterServer();
    EXPECT_TRUE(seesPart("今晚十点停服维护"));
    EXPECT_THAT(asked(Service::Manifest), IsEmpty());
    tapButton("确定");
    logIn();

    // Here the flag is a string, where it was a number above; both count as maintenance. With
    // "jump" set the notice has no button, so it cannot be closed. The body is set before the
    // relaunch, which asks for the bulletin again.
    fault(Service::Bulletin).body = R"({"cmdType":"view","maintain":"1","bullent":"维护中","jump":1})";
    driver().relaunch();
    enterServer();
    EXPECT_TRUE(sees("维护中"));
    EXPECT_FALSE(seesButton("确定"));
    EXPECT_EQ(screen(), "SelectServerUIView");
}

TEST_F(Login, TheFirstReplyEndsTheWaitAndALateNoticeCoversTheServerList) {
    launch();
    fault(Service::Bulletin) = {.stall = true, .body = R"({"cmdType":"view","maintain":1,"bullent":"维护中"})"};
    waitForScreen("SelectServerUIView");
    EXPECT_FALSE(driver().waiting()) << "the server list has ended the wait, though the bulletin has not answered";
    fault(Service::Bulletin).stall = false;
    waitForText("维护中");
    // The notice must swallow this tap; entering would show as a request for the manifest.
    tapButton("19.png");
    EXPECT_THAT(asked(Service::Manifest), IsEmpty());
    tapButton("确定");
    logIn();
}

TEST_F(Login, AFailedManifestOrConnectionCanBeTriedAgain) {
    launch();
    fault(Service::Manifest).status = 404;
    enterServer();
    waitForText("检查更新失败，请重试");

    fault(Service::Manifest) = {};
    server().faults().refuseGame = true;
    enterServer();
    waitForText("连接服务器失败，请重试");

    // Replaces the whole set of faults, so the game server accepts connections again but leaves
    // requests unanswered.
    server().faults() = {.ignoreRequests = true};
    enterServer();
    server().dropConnection();
    wait(100ms);
    EXPECT_FALSE(seesButton("66.png")) << "this screen has its own way to connect";
    wait(20s);

    server().faults() = {};
    logIn();
}

TEST_F(Login, AServerWithoutAUsableAddressIsNeverReached) {
    // Listens at the port that every server list below names, so that a connection to this machine
    // is noticed, whatever form the address had.
    Peer phone;
    phone.listen();
    launch();
    // Each ip piece brings its own trailing comma, so an empty piece yields an entry with no "ip"
    // field at all. The doubled braces are fmt's way to write single ones. The relaunch is needed
    // because the list comes with the login reply.
    const auto listServerAt = [&](std::string_view ip) {
        fault(Service::Account).body =
            fmt::format(R"({{"cmdType":"userLogin","code":0,"userID":"10001","sign":"sandbox","platfrom":"7",)"
                        R"("list":[{{"id":1,{}"port":{},"name":"1区 青岚谷","client":"{}/update/"}}]}})",
                        ip, phone.port, server().baseUrl());
        driver().relaunch();
        enterServer();
    };
    // The last four are this machine's address in other forms, which the system's resolver or address parser reads.
    for (const char* ip : {"", R"("ip":null,)", R"("ip":"",)", R"("ip":"\u0000",)", R"("ip":"\u0000127.0.0.1",)",
                           R"("ip":0,)", R"("ip":"   ",)", R"("ip":"青岚谷",)", R"("ip":"0x0",)",
                           R"("ip":"0x7f000001",)", R"("ip":"127.0.0.0x1",)", R"("ip":"::ffff:127.0.0.1%x",)"}) {
        listServerAt(ip);
        waitForText("连接服务器失败，请重试");
        EXPECT_FALSE(phone.reached()) << ip;
        phone.hangUp();
    }
    // The counter-check: both usable forms reach the same port, so the silence above is due to the
    // address and not to the listener.
    for (const char* ip : {R"("ip":"127.0.0.1",)", R"("ip":"localhost",)"}) {
        listServerAt(ip);
        waitUntil([&] { return phone.reached(); });
        phone.hangUp();
    }
}

TEST_F(Login, TheChoiceIsFixedOnEntering) {
    launch();
    fault(Service::Manifest).stall = true;
    enterServer();
    // The manifest is held back, so these taps fall between entering and connecting. They must
    // neither ask for it again nor change the server: 1 is sent, not 2.
    tapButton("19.png");
    tapText("1区 青岚谷");
    tapText("2区 琥珀川");
    fault(Service::Manifest).stall = false;
    waitForScreen("HomeView");
    EXPECT_EQ(asked(Service::Manifest).size(), 1u);
    EXPECT_THAT(sent(TYPE_LOGIN, USER_CONNECT),
                ElementsAre(wire("0005'10001' 0001'1' 0007'sandbox' 0001'0' 0001'7' 01000201")));
}

TEST_F(Login, AForcedUpdateHandsOverOnlyACompletePackage) {
    launch();
    driver().device().system = "iPhone OS 17";
    server().faults().latestVersion = "1.3";
    const std::string package = platform().files.publicPath("update_os.ipa");

    // The download breaks off: the partial file must be gone and nothing handed over.
    fault(Service::Package).cutShort = true;
    enterServer();
    tapButton("更新");
    waitForText("下载更新失败，请重试");
    EXPECT_FALSE(std::filesystem::exists(package));
    EXPECT_THAT(installed(), IsEmpty());

    // Stalling halfway makes the progress text hold still at 50%. Clearing the fault then lets the
    // same download run to its end.
    fault(Service::Package) = {.stallHalfway = true};
    enterServer();
    tapButton("更新");
    waitForText("正在下载更新   50%");
    fault(Service::Package) = {};
    waitForText("请稍后。。正在等待更新");
    EXPECT_EQ(std::filesystem::file_size(package), 200'000u);
    EXPECT_THAT(installed(), ElementsAre("update_os.ipa"));
    EXPECT_EQ(asked(Service::Manifest).back(), "/update/IOSAirVersion.xml");
    EXPECT_THAT(server().requests(), IsEmpty());

    // The server offers its usual version again, so this launch needs no update and goes through
    // to home.
    server().faults() = {};
    driver().relaunch();
    logIn();
    EXPECT_FALSE(std::filesystem::exists(package)) << "a current client clears the package away";
}

TEST_F(Login, ANewRoleWithARandomName) {
    launch({});
    enterServer();
    waitForScreen("CreateRoleUIView");
    tapButton("20.png");
    EXPECT_THAT(sent(TYPE_REGISTER, ROLE_RANDOM_NAME), IsEmpty()) << "the intro takes every touch";
    wait(11s);
    EXPECT_TRUE(sees("岚珀纪"));
    waitOutIntro();
    // The untouched field still holds its hint, 请输入角色名称. That is seven characters, one over the
    // limit, so the complaint is about length and not about an empty name.
    tapButton("44.png");
    EXPECT_TRUE(sees("名称不能多于6个字")) << "an untouched field holds its hint";
    EXPECT_THAT(sent(TYPE_REGISTER, ROLE_CREATE), IsEmpty());

    // The taps change the chosen role: the message below ends its choice with 04 01, where the
    // next test, which leaves it alone, sends 01 00.
    tap({320, 564});
    tap({500, 564});
    tap({200, 300});
    EXPECT_TRUE(sees("阴阳镜 高法攻 溅射两个敌人"));
    tapButton("20.png");
    EXPECT_THAT(sent(TYPE_REGISTER, ROLE_RANDOM_NAME), ElementsAre(wire("01")));
    EXPECT_FALSE(sees("请输入角色名称"));
    wait(2s);
    receive(TYPE_REGISTER, ROLE_RANDOM_NAME, "0009'叶知夏'");
    tapButton("44.png");
    EXPECT_THAT(sent(TYPE_REGISTER, ROLE_CREATE),
                ElementsAre(wire("0005'10001' 0001'1' 0009'叶知夏' 04 01 000c'local-device'")));
    EXPECT_EQ(screen(), "HomeView");
    // A name that arrives after the screen has been left must not show up anywhere.
    receive(TYPE_REGISTER, ROLE_RANDOM_NAME, "0003'迟'");
    EXPECT_FALSE(sees("迟"));
}

TEST_F(Login, ATypedNameIsCheckedAndTheWayBackConnectsAnew) {
    launch({});
    reachRoleCreation();
    tapButton("33.png");
    tapText("1区 青岚谷");
    tapText("3区 落星原");
    reachRoleCreation();
    EXPECT_FALSE(seesButton("66.png"));

    std::string shown = "请输入角色名称";
    for (const auto& [name, complaint] :
         {std::pair("一二三四五六七", "名称不能多于6个字"), {"苏小暖", "这个名字已被使用"}, {"", "名称不能为空"}}) {
        // The field is found by the text it shows. The exchange hands over the old text and keeps
        // the new one for the next round.
        typeInto(std::exchange(shown, name), name);
        tapButton("44.png");
        waitForText(complaint);
        if (seesButton("确定")) tapButton("确定");
    }
    // The last name was empty, which leaves no typed text to find the field by, so it is tapped by
    // its place.
    tap({200, 418});
    driver().type("一二三四五六");
    tapButton("44.png");
    EXPECT_EQ(screen(), "HomeView");
    // Of the four names two were sent: the one already in use and this last one. The long and the
    // empty name were stopped on the client. 0x12 is 18, six characters of three bytes.
    ASSERT_EQ(sent(TYPE_REGISTER, ROLE_CREATE).size(), 2u);
    EXPECT_EQ(sent(TYPE_REGISTER, ROLE_CREATE)[1],
              wire("0005'10001' 0001'3' 0012'一二三四五六' 01 00 000c'local-device'"));
}

TEST_F(Login, WithoutAUserIdOrOnTheServersOrderTheOnlyWayIsOut) {
    logIn();
    receive(TYPE_LOGIN, GO_BACK);
    EXPECT_TRUE(sees("请退出游戏重新登陆游戏"));

    driver().relaunch();
    waitForScreen("SelectServerUIView");
    // Cleared only when the list is up, because the account reply that brings the list brings the
    // id as well.
    LoginUIView::getInstance().userID.clear();
    enterServer();
    // The one message is from the login at the start; entering without an id sends none.
    EXPECT_EQ(sent(TYPE_LOGIN, USER_CONNECT).size(), 1u);
    EXPECT_TRUE(sees("请退出游戏重新登陆游戏"));
    tapButton("确定");
    EXPECT_TRUE(driver().device().exiting());
    EXPECT_EQ(channel().calls.back(), "exit");
}

TEST_F(Login, TheDebugPrintKeepsTheSessionAndTheSignature) {
    // Capturing starts before the launch, so that whatever the login prints is included.
    testing::internal::CaptureStderr();
    launch({.veteran = true}, {.verbose = true});
    logIn();
    server().dropConnection();
    waitUntil([] { return seesButton("66.png"); });
    const std::string printed = testing::internal::GetCapturedStderr();
    setVerbose(false);  // for the tests that follow in this process
    EXPECT_THAT(printed, testing::HasSubstr("onColose!")) << "the print was on";
    for (const char* secret : {"local-session", "sandbox"}) {  // the session id and the sandbox's signature
        EXPECT_THAT(printed, testing::Not(testing::HasSubstr(secret)));
    }
}

TEST_F(Login, APaymentIsOrderedCollectedAndConfirmed) {
    logIn();
    HttpManager& account = HttpManager::getInstance();
    account.sendReChargeMoney(689);
    waitForText("充值成功");
    ASSERT_EQ(channel().payments.size(), 1u);
    const ChannelPayment& paid = channel().payments[0];
    // 689 reaches the channel as 68, a tenth with the remainder dropped; rounding would give 69.
    // The order number comes from the account service and goes back to it in the confirmation.
    EXPECT_EQ(std::tie(paid.amount, paid.userId, paid.roleName, paid.roleLevel, paid.orderId),
              std::tuple(68, "10001", "岚山旅人", "45", "T000001"));
    EXPECT_THAT(asked(Service::Account), ElementsAre(testing::_, testing::EndsWith(" cmdType=orderID serverid=1"),
                                                     testing::EndsWith(" cmdType=confirmUser orderid=T000001")));

    channel().paymentStatus = ChannelEvent::Status::Cancelled;
    account.sendReChargeMoney(60);
    wait(1s);
    EXPECT_THAT(asked(Service::Account).back(), testing::HasSubstr("orderID"))
        << "a cancelled payment is not confirmed";

    // The fixed body answers whatever request is made, so even the order request gets a
    // confirmUser reply. The client goes by the cmdType in the reply, which is how each text
    // appears without a payment.
    for (const auto& [reply, text] : {std::pair(R"({"cmdType":"orderID","code":0})", "获取失败，请重新获取"),
                                      {R"({"cmdType":"confirmUser","chargeCode":1})", "充值失败"},
                                      {R"({"cmdType":"confirmUser","chargeCode":2})", "充值未到账"}}) {
        fault(Service::Account).body = reply;
        account.sendReChargeMoney(60);
        waitForText(text);
    }
    // The first payment and the cancelled one; none of the three spoiled replies led to the
    // channel.
    EXPECT_EQ(channel().payments.size(), 2u);
}

}  // namespace
}  // namespace talvero
