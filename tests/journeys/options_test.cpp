/*
 * Walks through the options screen and the places it leads to: the switches, the outside links,
 * the gift code, the guide and the picture book. The fixture starts with a portal address and a
 * chat group, logs in and opens the screen, so each test of it begins there. Checks compare what
 * is seen, what the device and the channel were asked to do, and the requests sent. The last test
 * needs no screen and decodes one picture book entry directly.
 */
#include "game/home/options_view.h"
#include "net/wait_overlay.h"
#include "protocol/picture_book.h"
#include "support/journey.h"

namespace talvero {
namespace {

using namespace CommandConfig;
using testing::ElementsAre;
using testing::IsEmpty;

class Options : public Journey {
protected:
    void SetUp() override {
        launch({.veteran = true}, {.portalUrl = "https://portal.example/talvero", .chatGroup = "123456"});
        logIn();
        tapButton("55.png");
        // A fatal failure here keeps the test body from running on the wrong screen.
        ASSERT_EQ(screen(), "OptionsView");
    }

    // Gives -1 when the text is not on screen, so a distance between two results means something
    // only while both are seen.
    static double topOf(std::string_view text) {
        const std::vector<SeenText> seen = Survey::take().texts;
        const auto found = std::ranges::find(seen, text, &SeenText::text);
        return found == seen.end() ? -1 : found->area.y;
    }
};

TEST_F(Options, SwitchesActAtOnceAndAreSavedOnClosing) {
    const OptionsView& options = OptionsView::getInstance();
    EXPECT_TRUE(options.selectSound && options.selectChat) << "as the server has stored them";
    tapText("音乐音效");
    EXPECT_FALSE(options.selectSound);
    EXPECT_THAT(sent(TYPE_ACHIEVE, CMD_SET_GAMESET), IsEmpty());
    tapButton("30.png");
    EXPECT_EQ(screen(), "HomeView");

    tapButton("55.png");
    tapText("音乐音效");
    tapButton("48.png");
    // The server falls silent before the second closing, so a wait for an answer would still be
    // standing at the end.
    server().faults().ignoreRequests = true;
    tapButton("30.png");
    // The body holds sound and then chat. The first closing saves 0 and 1; sound then goes back on
    // and chat goes off, which saves 1 and 0.
    EXPECT_THAT(sent(TYPE_ACHIEVE, CMD_SET_GAMESET), ElementsAre(wire("00000000 00000001"), wire("00000001 00000000")));
    EXPECT_FALSE(driver().waiting()) << "there is no reply to wait for";
}

TEST_F(Options, EntriesThatLeadOutside) {
    EXPECT_TRUE(sees("官方QQ群：123456"));
    tapButton("玩家反馈");
    EXPECT_TRUE(sees("暂未开放"));
    tapButton("游戏论坛");
    EXPECT_THAT(driver().device().openedUrls, ElementsAre("https://portal.example/talvero"));
    tapButton("墨川社区 ");
    EXPECT_EQ(static_cast<LocalChannel&>(*platform().channel).calls.back(), "enterUserCenter");
}

TEST_F(Options, AGiftCodeIsSentAsItStands) {
    tapButton("礼品码兑换");
    // Closing the dialog sends nothing: the three requests below all belong to the loop.
    tapButton("关闭");
    for (const char* typed : {"", "abcdefghijklmnopqrstuvwxyz", "TALVERO"}) {
        tapButton("礼品码兑换");
        // Left untouched, the field sends its prompt, six characters in 18 bytes (0012). The 26
        // letters are cut to 23 (0017).
        if (*typed) typeInto("请输入礼品码", typed);
        tapButton("领取");
        EXPECT_FALSE(sees("领取礼品码"));
        EXPECT_FALSE(driver().waiting());
    }
    EXPECT_THAT(sent(TYPE_ACTION, CMD_ACTION_GET_CODE),
                ElementsAre(wire("0012'请输入礼品码'"), wire("0017'abcdefghijklmnopqrstuvw'"), wire("0007'TALVERO'")));
    EXPECT_TRUE(sees("8200"));
}

TEST_F(Options, AnyMessageOfItsFamilyEndsTheWaitForAGiftCode) {
    // The overlay is raised by hand and no code was sent, so the arrival of the message alone
    // takes it down.
    SendNetLoadingUI::getInstance().show();
    receive(TYPE_ACTION, 99);
    EXPECT_FALSE(driver().waiting());
}

TEST_F(Options, TheGuideOpensOneTopicAtATime) {
    tapButton("游戏攻略");
    tapText("契兽");
    EXPECT_TRUE(seesPicture("219.png"));
    // The page of an open topic lies between its title and the next one. Closed titles stand 64
    // apart, so a distance above 200 means that "契兽" is open, and 120 below its title is still on
    // the page.
    EXPECT_GT(topOf("古物") - topOf("契兽"), 200);
    tap({320, topOf("契兽") + 120});
    EXPECT_GT(topOf("古物") - topOf("契兽"), 200) << "a tap on the page itself does nothing";

    tapText("古籍");
    EXPECT_EQ(topOf("古物") - topOf("契兽"), 64);
    // A second tap on an open topic closes it, so the drag starts with all the titles folded.
    tapText("古籍");
    drag({320, 880}, {320, 400});
    wait(2s);
    EXPECT_FALSE(seesPicture("219.png")) << "a drag opens nothing";
    EXPECT_TRUE(sees("碎片和契兽唤灵"));
    tapButton("33.png");
    EXPECT_EQ(screen(), "OptionsView");
}

TEST_F(Options, ThePictureBookRemembersItsPageWithinTheList) {
    tapButton("图鉴");
    tapButton("上一页");
    EXPECT_TRUE(sees("1 / 3"));
    // One step more than there are pages: from 1 the book goes to 2, then 3, and stays there.
    for (int i = 0; i < 3; ++i) tapButton("下一页");
    EXPECT_TRUE(sees("3 / 3"));
    tapButton("30.png");
    tapButton("图鉴");
    EXPECT_TRUE(sees("3 / 3"));

    // The remembered third page must give way to the new length. An empty list still shows page 1,
    // of 0.
    receive(TYPE_PET, PET_PIC_VIEW, "00000000");
    EXPECT_TRUE(sees("1 / 0"));
    receive(TYPE_PET, PET_PIC_VIEW, "00000001 0098bdf5 0003'兔' 01 0065 00");
    EXPECT_TRUE(sees("1 / 1"));
    tap({100, 400});
    EXPECT_THAT(sent(TYPE_PACK, CMD_PET_INFO), ElementsAre(wire("0098bdf5"))) << "a darkened cell opens like any other";
}

TEST(PictureBookWire, Entries) {
    // Image 0065 is 101 in decimal, and the last byte is the flag that decides whether the entry
    // is shown lit.
    const auto book = decodeWhole<PictureBookList>("00000001 00000009 0003'兔' 04 0065 01");
    ASSERT_EQ(book.qiShou.size(), 1u);
    const PictureBookRecord& entry = book.qiShou[0];
    EXPECT_EQ(std::tie(entry.code, entry.name, entry.quality, entry.imageID, entry.show),
              std::tuple(9, "兔", 4, 101, true));
}

}  // namespace
}  // namespace talvero
