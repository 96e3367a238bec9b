/*
 * Plays the mailbox through its buttons and checks both what the screen shows and which requests
 * went out. The fixture logs in first. A test then either reads the mail that the sandbox server
 * holds, or pushes a hand-written list over one tab, so that the ids, kinds and read flags are
 * known. Pushes and expected requests are written in hex, with each string after its length in
 * bytes.
 */
#include "sandbox/families/mail.h"

#include <fmt/format.h>

#include "support/journey.h"

namespace talvero {
namespace {

using namespace CommandConfig;
using testing::ElementsAre;
using testing::IsEmpty;

class MailJourney : public Journey {
protected:
    void SetUp() override { logIn(); }

    /// Opens the mailbox and replaces one of its tabs. `mails` begins with the tab and the count.
    void openWith(std::string_view mails) {
        visit(Building::Mail);
        receive(TYPE_MAIL, CMD_MAILLIST, "0000");
        receive(TYPE_MAIL, CMD_MAILLIST_UPDATE, mails);
    }
    static std::size_t count(std::string_view text) { return std::ranges::count(texts(), text); }
};

TEST_F(MailJourney, TheBadgeFollowsThePushesAndGoesOnceTheMailboxIsSeen) {
    EXPECT_TRUE(sees("新"));
    receive(TYPE_MAIL, S_MAIL_NEW_MAIL, "02 00");
    EXPECT_TRUE(sees("满"));
    receive(TYPE_MAIL, S_MAIL_NEW_MAIL, "07 00");
    EXPECT_TRUE(sees("满")) << "an unknown state leaves it as it is";
    // Goes back to state 1, which brings "新" at the end of this test. Its absence after the visit
    // is then due to the visit.
    receive(TYPE_MAIL, S_MAIL_NEW_MAIL, "01 00");

    visit(Building::Mail);
    EXPECT_THAT(sent(TYPE_MAIL, CMD_MAILLIST), ElementsAre(Bytes()));
    EXPECT_TRUE(sees("欢迎来到岚珀"));
    tapButton("30.png");
    EXPECT_EQ(screen(), "HomeView");
    EXPECT_FALSE(sees("新"));

    tapButton("53.png");
    // This push comes while the mailbox is open, where no badge is shown. It must survive the way
    // out and appear on the home screen, so leaving must not clear the state.
    receive(TYPE_MAIL, S_MAIL_NEW_MAIL, "01 00");
    EXPECT_FALSE(sees("新"));
    tapButton("30.png");
    EXPECT_TRUE(sees("新"));
}

TEST_F(MailJourney, ReadingMarksAMailOnceAndLowersItsTabsBadge) {
    // One unread mail with a body and nine bare ones make the count 000a. Ten unread show as "9+",
    // and reading one brings the badge down to "9".
    std::string mails = "00 000a 0001'a' 00 01 0006'公告' 00 00 0000 0008'<b>x</b>'";
    for (int i = 0; i < 9; ++i) mails += fmt::format(" 0001'{}' 00 01 0000 00 00 0000 0000", i);
    openWith(mails);
    EXPECT_TRUE(sees("9+"));

    // Opened twice, because the second opening must not send another view request.
    for (int opening = 0; opening < 2; ++opening) {
        tapBeside("公告", "查看");
        EXPECT_EQ(count("<b>x</b>"), 2u) << "in the row and in the dialog, as plain text";
        tapButton("关闭");
    }
    EXPECT_THAT(sent(TYPE_MAIL, CMD_MAIL_VIEW), ElementsAre(wire("0001'a'")));
    EXPECT_TRUE(sees("9"));
}

TEST_F(MailJourney, TakingAnAward) {
    auto& mails = server().world().state<sandbox::MailState>().mails;
    // Set in the world before the visit fetches the list, so the expected request can be written
    // out: the id travels as text, "77" after its length 0002.
    std::ranges::find(mails, "开服贺礼", &sandbox::Mail::name)->id = 77;
    const int gold = server().world().player.gold;
    visit(Building::Mail);
    tapText("领奖");
    tapBeside("开服贺礼", "领取");
    EXPECT_TRUE(sees("300金币"));
    EXPECT_TRUE(sees("传音号角"));

    tapButton("领取");
    EXPECT_THAT(sent(TYPE_MAIL, CMD_GET_ALL), ElementsAre(wire("0002'77'")));
    EXPECT_FALSE(sees("系统邮件"));
    EXPECT_FALSE(sees("开服贺礼"));
    EXPECT_TRUE(sees(std::to_string(gold + 300)));
}

TEST_F(MailJourney, DeletingSendsTheTickedIdsInRowOrder) {
    // Three mails of tab 02, already read. They are pushed over the tab, so the request can be
    // checked against the ids a, b and c.
    openWith(
        "02 0003 0001'a' 02 04 0003'甲' 01 00 0000 0000 0001'b' 02 04 0003'乙' 01 00 0000 0000"
        "0001'c' 02 04 0003'丙' 01 00 0000 0000");
    tapButton("删除");
    tapBeside("乙", "48.jpg");
    // Resetting takes the tick away but stays in delete mode. The next press therefore finds
    // nothing to send and brings the reply buttons back.
    tapButton("重置");
    tapButton("删除");
    EXPECT_THAT(sent(TYPE_MAIL, CMD_MAIL_DELE), IsEmpty());
    EXPECT_TRUE(seesButton("回复")) << "with nothing ticked the delete mode ends";

    tapButton("删除");
    // Ticked from the bottom up, yet the request names a before c: it is gathered by row and not
    // by the order of the taps.
    tapBeside("丙", "48.jpg");
    tapBeside("甲", "48.jpg");
    tapButton("删除");
    EXPECT_THAT(sent(TYPE_MAIL, CMD_MAIL_DELE), ElementsAre(wire("02 0001'a' 0001'c'")));
    EXPECT_TRUE(seesButton("重置")) << "the rows wait for the server";

    tapText("系统");  // it answers only if the highlight has followed the update to the third tab
    EXPECT_FALSE(sees("甲"));
    EXPECT_FALSE(seesButton("重置"));
}

TEST_F(MailJourney, DeletedMailLeavesTheList) {
    visit(Building::Mail);
    tapButton("删除");
    // This mail comes from the sandbox server itself, so the request is answered: the row goes and
    // the normal buttons return.
    tapBeside("旅行须知", "48.jpg");
    tapButton("删除");
    EXPECT_FALSE(sees("旅行须知"));
    EXPECT_TRUE(seesButton("查看"));
}

TEST_F(MailJourney, AnsweringTakesASecondPressAndStaysOpenUntilTheServerConfirms) {
    // The server must know the name for the second reply to be accepted. "乙" stays unknown, which
    // keeps the first dialog open.
    server().world().others[0].name = "甲";
    openWith("02 0002 0001'a' 02 04 0003'甲' 01 00 0000 0000 0001'b' 02 04 0003'乙' 01 00 0000 0000");
    tapBeside("乙", "回复");
    // The first press only opens the input, so nothing has been sent yet.
    tapButton("回复");
    EXPECT_THAT(sent(TYPE_MAIL, CMD_SENDMAIL), IsEmpty());
    tapButton("回复");
    EXPECT_TRUE(sees("请输入内容")) << "the server knows nobody of that name";
    tapButton("关闭");

    tapBeside("甲", "回复");
    tapButton("回复");
    // 71 characters are typed and 60 go out. The cut counts characters and not bytes: "好" takes
    // three bytes and the 59 x's one each, which makes 62, or 003e.
    typeInto("请输入内容", "好" + std::string(70, 'x'));
    tapButton("回复");
    EXPECT_THAT(sent(TYPE_MAIL, CMD_SENDMAIL),
                ElementsAre(wire("0003'乙' 000f'请输入内容'"), wire("0003'甲' 003e'好" + std::string(59, 'x') + "'")));
    EXPECT_FALSE(seesButton("关闭"));

    const auto before = texts();
    receive(TYPE_MAIL, CMD_SENDMAIL);
    receive(TYPE_MAIL, CMD_GET_ALL);
    EXPECT_EQ(texts(), before) << "replies for dialogs that have been closed";
}

// A notice is only read; "反击" is offered and does nothing; a kind of mail that the client does not know gets a blank
// button, which only brings "关闭" to the middle.
TEST_F(MailJourney, TheLetterButtonFollowsTheKindOfMail) {
    // The kinds are 01, 03 and 09. All three carry the read flag, so opening them must not send a
    // view request.
    openWith(
        "00 0003 0001'a' 00 01 0004'read' 01 00 0000 0000 0001'b' 00 03 0004'raid' 01 00 0000 0000"
        " 0001'c' 00 09 0003'odd' 01 00 0000 0000");
    // Gives -1 when there is no such button, which cannot be taken for the middle at 320.
    const auto closeCentre = [] {
        const std::vector<SeenButton> close = buttonsCalled("关闭");
        return close.empty() ? -1.0 : close.front().area.centre().x;
    };
    // The blank button has no label to be found by, so it is recognised by its picture and an
    // empty label, and later tapped by its place.
    const auto blankButton = [] {
        const std::vector<SeenButton> buttons = buttonsCalled("39.png");
        const auto blank = std::ranges::find(buttons, "", &SeenButton::label);
        return blank == buttons.end() ? std::optional<Point>() : blank->area.centre();
    };

    tapBeside("read", "查看");
    EXPECT_DOUBLE_EQ(closeCentre(), 320) << "alone, in the middle";
    EXPECT_FALSE(blankButton());
    tapButton("关闭");

    tapBeside("raid", "反击");
    const double left = closeCentre();
    EXPECT_LT(left, 320);
    tapButton("反击");
    EXPECT_DOUBLE_EQ(closeCentre(), left);
    tapButton("关闭");

    tapBeside("odd", "27.png");
    const std::optional<Point> blank = blankButton();
    ASSERT_TRUE(blank);
    EXPECT_DOUBLE_EQ(closeCentre(), left);
    tap(*blank);
    EXPECT_DOUBLE_EQ(closeCentre(), 320);
    EXPECT_EQ(screen(), "MailView");
    EXPECT_THAT(sent(TYPE_MAIL, CMD_SENDMAIL), IsEmpty());
    EXPECT_THAT(sent(TYPE_MAIL, CMD_MAIL_VIEW), IsEmpty()) << "all three had been read";
}

TEST_F(MailJourney, ALadderMailLeadsToTheLadder) {
    visit(Building::Mail);
    // The row's button opens the letter, and the button of the same name inside it changes the
    // screen. The dialog must not stay on top of the ladder.
    tapBeside("天梯战报", "天梯");
    tapButton("天梯");
    EXPECT_EQ(screen(), "HightLadderUIView");
    EXPECT_FALSE(seesButton("关闭"));
}

}  // namespace
}  // namespace talvero
