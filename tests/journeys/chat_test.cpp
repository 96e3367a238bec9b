/*
 * Plays the chat screen, its speech dialog and the ticker on other screens through taps and raw
 * server frames. The fixture logs in and marks the sandbox's chat state as visited before a test
 * begins; a test then pushes lines through one helper or speaks through the dialog, and compares
 * the sent bytes and the visible text. Several checks depend on elapsed time, so their waits are
 * added up from the moment a line was sent or first shown.
 */
#include "sandbox/families/chat.h"

#include <fmt/format.h>

#include "support/journey.h"

namespace talvero {
namespace {

using namespace CommandConfig;
using testing::ElementsAre;

class ChatJourney : public Journey {
protected:
    void SetUp() override {
        logIn();
        server().world().state<sandbox::ChatState>().visited = true;  // keeps the others quiet
    }

    // Builds a chat frame by hand. Lengths are counts of bytes, not characters, so the name 甲 goes
    // out with the length 0003.
    void hear(std::string_view name, std::string_view text, int channel = 1, int vip = 0) {
        receive(TYPE_CHAT, CMD_CHAT,
                fmt::format("{:02x} 0000 {:04x}'{}' {:08x} {:04x}'{}'", channel, name.size(), name, vip, text.size(),
                            text));
    }
    // The switch is toggled, not set, so a second call undoes the first. The last tap closes the
    // panel again, which leaves the ticker in view for the checks.
    void flipChatSwitch() {
        tapButton("55.png");
        tapButton("48.png");
        tapButton("30.png");
    }
};

TEST_F(ChatJourney, SpeakingTakesAHornAndCoolsDownEvenWhileClosed) {
    const int horns = server().world().player.countOf(content::kChatHorn);
    tapButton("74.png");
    EXPECT_THAT(sent(TYPE_CHAT, CMD_VIEW_CHAT), ElementsAre(Bytes()));
    tapButton("发言");
    typeInto("请输入内容", "你好");
    tapButton("发言");
    EXPECT_THAT(sent(TYPE_CHAT, CMD_CHAT), ElementsAre(wire("01 0006'你好'")));
    EXPECT_TRUE(seesPart("：你好"));
    EXPECT_TRUE(sees(fmt::format("*{}", horns - 1)));
    EXPECT_TRUE(seesButton("4"));

    tapButton("30.png");
    // The count-down must go on while the chat is closed: 4 falls to 2 after 2.1 s, and after 4.2
    // s in total the button is back.
    wait(2100ms);
    tapButton("74.png");
    EXPECT_TRUE(seesButton("2"));
    EXPECT_FALSE(seesButton("发言"));
    wait(2100ms);
    EXPECT_TRUE(seesButton("发言"));
}

TEST_F(ChatJourney, OnlyTheWorldChannelNeedsHorns) {
    tapButton("74.png");
    // Sets the number of horns to zero, so the next tap brings the warning instead of the dialog.
    receive(TYPE_CHAT, CMD_VIEW_CHAT, "00000000");
    tapButton("发言");
    EXPECT_TRUE(sees("喇叭不足，无法继续发言"));

    tapText("公会");
    EXPECT_FALSE(sees("*0"));
    tapButton("发言");
    // The first tap opens the dialog and the second one sends.
    tapButton("发言");
    EXPECT_THAT(sent(TYPE_CHAT, CMD_CHAT), ElementsAre(wire("02 000f'请输入内容'")));
    tapButton("30.png");
    tapButton("74.png");
    EXPECT_TRUE(seesPicture("257.png")) << "it opens on the world again";
}

TEST_F(ChatJourney, TagsAndLineBreaksAreShownToTheLetter) {
    // Only the line break changes, into a space. The tag and the entity must survive as typed, and
    // VIP level 3 adds the mark after the name.
    hear("<i>", "<br>&lt;\n甲：假", 1, 3);
    EXPECT_TRUE(sees("<i>（V3）：<br>&lt; 甲：假"));
    tapButton("74.png");
    hear("乙", "</font><font size=99>大");
    EXPECT_TRUE(sees("<i>（V3）：<br>&lt; 甲：假\n\n乙：</font><font size=99>大\n\n"));
}

TEST_F(ChatJourney, EachChannelKeepsItsLastSixtyLines) {
    tapButton("74.png");
    hear("乙", "公会的话", 2);
    for (int i = 0; i <= 60; ++i) hear("甲", fmt::format("第{}句", i));
    EXPECT_FALSE(seesPart("第0句"));
    EXPECT_TRUE(seesPart("第1句"));
    EXPECT_FALSE(seesPart("公会的话"));
    tapText("公会");
    EXPECT_TRUE(sees("乙：公会的话\n\n"));
}

TEST_F(ChatJourney, TheTickerShowsALineForThreeSecondsInEveryEight) {
    const std::string longName(60, 'W');
    tapButton("53.png");
    hear("甲", "一二三四五六七八九十一二三四五六七八九十");
    hear(longName, "好");
    // Of the 20 characters 14 are left before the dots. The name of 60 letters below is kept
    // whole, and its text gives way entirely.
    EXPECT_TRUE(sees("甲：一二三四五六七八九十一二三四..."));
    wait(3100ms);
    EXPECT_FALSE(seesPicture("258.png"));
    // 3.1 s + 4.8 s = 7.9 s, just short of the next turn; the 0.2 s after it cross the eight
    // seconds.
    wait(4800ms);
    EXPECT_FALSE(seesPicture("258.png"));
    wait(200ms);
    EXPECT_TRUE(sees(longName + "：..."));
}

TEST_F(ChatJourney, TheSwitchDropsNewLinesAndHoldsThoseThatWait) {
    hear("甲", "一");
    hear("甲", "二");
    flipChatSwitch();
    EXPECT_FALSE(seesPicture("258.png"));
    hear("甲", "三");
    flipChatSwitch();
    EXPECT_TRUE(sees("甲：二"));
    tapButton("74.png");
    EXPECT_TRUE(sees("甲：一\n\n甲：二\n\n"));
}

TEST_F(ChatJourney, AnnouncementsAndPromptsReachTheirStrips) {
    receive(TYPE_CHAT, CMD_ANOUNCEMENT, "0006'维护'");
    receive(TYPE_CHAT, CMD_CENTERINFO, "0006'提示'");
    wait(1s);
    EXPECT_TRUE(sees("维护"));
    EXPECT_TRUE(sees("提示"));
}

}  // namespace
}  // namespace talvero
