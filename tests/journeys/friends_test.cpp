/*
 * Exercises the friend list with its searches, invitations, gifts of energy, messages and enemies.
 * The fixture gives the sandbox a small fixed circle of players, and each test opens the list,
 * acts on a name and compares the request with what the screen then shows. Ids travel as text with
 * a length in front, so player 5 is sent as 0001'5'. Pushed lists arrive in the middle of some
 * tests to show which choices and dialogs survive them.
 */
#include "sandbox/families/friends.h"

#include "sandbox/families/mail.h"
#include "support/journey.h"

namespace talvero {
namespace {

using namespace CommandConfig;
using testing::ElementsAre;
using testing::IsEmpty;

/// 甲, 乙 and 丙 (ids 1 to 3) are friends, 丁 (4) is an enemy and 戊 (5) a stranger. 甲 has sent energy.
class FriendsJourney : public Journey {
protected:
    void SetUp() override {
        logIn();
        sandbox::World& world = server().world();
        // Keeps the player's own id away from 1 to 5, which the loop below hands out as index plus
        // one.
        world.player.id = 100;
        state().friends = {1, 2, 3};
        state().waiting = {1};
        state().foes = {4};
        for (int id = 0; const char* name : {"甲", "乙", "丙", "丁", "戊"}) {
            world.others[id].name = name;
            world.others[id].id = id + 1;
            ++id;
        }
    }

    sandbox::FriendState& state() { return server().world().state<sandbox::FriendState>(); }
    // Call it after any change to the sandbox's lists that the screen should show. A failed ASSERT
    // leaves only this helper, not the test that called it.
    void openFriends() {
        tapButton("52.png");
        ASSERT_EQ(screen(), "FriendUIView");
    }
};

TEST_F(FriendsJourney, SearchingAndInviting) {
    openFriends();
    tapButton("添加");
    tapButton("搜索");
    typeInto("输入姓名或者等级搜索", "戊");
    tapButton("搜索");
    EXPECT_THAT(sent(TYPE_FRIEND, FRIEND_SEARCH_VIEW),
                ElementsAre(wire("001e'输入姓名或者等级搜索'"), wire("0003'戊'")));

    tapButton("邀请");
    EXPECT_THAT(sent(TYPE_FRIEND, FRIEND_SEND), ElementsAre(wire("0001'5'")));
    EXPECT_FALSE(seesButton("邀请"));

    // By the end of the wait 戊 has become a friend: the list, asked for a second time on the way
    // back, counts 4 where the fixture set 3.
    wait(6s);
    tapButton("33.png");
    EXPECT_EQ(sent(TYPE_FRIEND, FRIEND_VIEW).size(), 2u);
    EXPECT_TRUE(sees("好友 (4 / 30)"));
    tapButton("添加");
    EXPECT_FALSE(sees("戊")) << "earlier results are not shown";
    tapButton("30.png");
    EXPECT_EQ(screen(), "HomeView");
}

TEST_F(FriendsJourney, SearchAndMessagesTakeChineseFromTheInputMethod) {
    openFriends();
    tapBeside("乙", "留言");
    tapText("请输入内容");
    // The letters are what is typed and the characters what the input method commits; only the
    // characters may reach the request.
    spell("nihao", "你好");
    tapButton("留言");
    EXPECT_THAT(sent(TYPE_MAIL, CMD_SENDMAIL), ElementsAre(wire("0003'乙' 0006'你好'")));

    tapButton("添加");
    tapText("输入姓名或者等级搜索");
    spell("wu", "戊");
    tapButton("搜索");
    EXPECT_THAT(sent(TYPE_FRIEND, FRIEND_SEARCH_VIEW), ElementsAre(wire("0003'戊'")));
    EXPECT_TRUE(seesButton("邀请"));
}

TEST_F(FriendsJourney, AcceptingARequestByMail) {
    server().world().state<sandbox::MailState>().mails = {
        {.kind = sandbox::MailKind::FriendRequest, .name = "戊", .senderId = 5, .id = 77}};
    visit(Building::Mail);
    tapText("留言");
    tapButton("同意");
    EXPECT_THAT(sent(TYPE_FRIEND, FRIEND_SEND_ACCEPT), ElementsAre(wire("0002'77'")));
    tapButton("30.png");
    openFriends();
    EXPECT_TRUE(sees("戊"));
}

TEST_F(FriendsJourney, GivingEnergyKeepsToTheCapAndToTheFriendsTicked) {
    // One gift of the day has already gone to somebody outside the list, so the count starts at 1
    // of 3.
    state().given = {99};
    openFriends();
    tapButton("赠送活力");
    // With nobody ticked there is nothing to send, and no request may go out.
    tapButton("赠送");
    EXPECT_THAT(sent(TYPE_FRIEND, FRIEND_SEND_ENERGY), IsEmpty());
    tapBeside("乙", "49.jpg");
    EXPECT_TRUE(sees("赠送活力 (2 / 3)"));
    // Takes back the ticks but not the gift already given, so the count returns to 1 and not to 0.
    tapButton("重置");
    EXPECT_TRUE(sees("赠送活力 (1 / 3)"));

    // 丙 and 甲 fill the two free places, 1 + 2 = 3, and the tick for 乙 is refused with the message.
    for (const char* name : {"丙", "甲", "乙"}) tapBeside(name, "49.jpg");
    EXPECT_TRUE(sees("赠送人数已满,无法继续勾选"));
    tapButton("确定");
    EXPECT_TRUE(sees("赠送活力 (3 / 3)"));

    // Pushes a list that holds only 戊 between ticking and sending. The ticks must outlive it, and
    // the request names 1 before 3 although 丙 was ticked first.
    receive(TYPE_FRIEND, FRIEND_VIEW_UPDATE,
            "00000003 00000001 0000000a 00000000 0000001e 0001 0001'5' 0003'戊' 0001 01 00 00");
    tapButton("赠送");
    EXPECT_THAT(sent(TYPE_FRIEND, FRIEND_SEND_ENERGY), ElementsAre(wire("02 0001'1' 0001'3'")));
    EXPECT_EQ(screen(), "FriendUIView");

    tapButton("赠送活力");
    // Pictures are compared by the end of their path, so the folder does not matter.
    const auto isTickBox = [](const SeenButton& button) { return button.picture.ends_with("49.jpg"); };
    EXPECT_EQ(std::ranges::count_if(Survey::take().buttons, isTickBox), 1) << "only 乙 has had no gift";
}

TEST_F(FriendsJourney, AcceptingEnergyAndRemovingAFriend) {
    openFriends();
    EXPECT_TRUE(sees("今日可领活力 0 / 10次"));
    tapText("甲");
    tapButton("接受活力");
    EXPECT_THAT(sent(TYPE_FRIEND, FRIEND_ACCEPT_ENERGY), ElementsAre(wire("0001'1'")));
    EXPECT_TRUE(sees("今日可领活力 1 / 10"));
    EXPECT_TRUE(seesButton("27.png"));

    tapText("甲");
    EXPECT_FALSE(seesButton("接受活力")) << "neither in the row nor in the menu";
    tapButton("删除好友");
    // The first button only asks for confirmation; this one sends the request.
    tapButton("删除");
    EXPECT_THAT(sent(TYPE_FRIEND, FRIEND_DEL), ElementsAre(wire("0001'1'")));
    EXPECT_FALSE(sees("甲"));
    EXPECT_TRUE(sees("好友 (2 / 30)"));
}

TEST_F(FriendsJourney, AMessageFromTheMenuAndNothingOutlivesTheScreen) {
    openFriends();
    tapText("乙");
    tapButton("留言");
    typeInto("请输入内容", "你好");
    tapButton("留言");
    EXPECT_THAT(sent(TYPE_MAIL, CMD_SENDMAIL), ElementsAre(wire("0003'乙' 0006'你好'")));
    // A message sent from here must not load the mailbox as well.
    EXPECT_THAT(sent(TYPE_MAIL, CMD_MAIL_VIEW), IsEmpty());

    tapButton("留言");
    ASSERT_TRUE(sees("请输入内容"));
    // An empty list with room for 0x1e = 30 friends. It arrives while the message dialog is open
    // and has to close it, since the friend it was meant for is no longer listed.
    receive(TYPE_FRIEND, FRIEND_VIEW, "00000003 00000000 0000000a 00000000 0000001e 0000 0000");
    EXPECT_FALSE(seesButton("关闭"));
    EXPECT_TRUE(sees("好友 (0 / 30)"));
}

TEST_F(FriendsJourney, AFriendsLineUpLeadsBackToTheFriends) {
    openFriends();
    tapText("乙");
    tapButton("阵容");
    EXPECT_THAT(sent(TYPE_PVP, PVP_PLAYERINFO), ElementsAre(wire("0001'2'")));
    // The menu must not stay open over the line-up.
    EXPECT_FALSE(seesButton("删除好友"));
    tapButton("33.png");
    EXPECT_EQ(screen(), "FriendUIView");
}

TEST_F(FriendsJourney, EnemiesSurviveTheListPushAndLeadToTheLadder) {
    openFriends();
    tapText("仇敌");
    EXPECT_FALSE(seesButton("赠送活力"));
    // This push has an empty friend list, yet 丁 must still be there to tap, because the enemies
    // are kept apart from it.
    receive(TYPE_FRIEND, FRIEND_VIEW_UPDATE, "00000003 00000000 0000000a 00000000 0000001e 0000");
    tapText("丁");
    tapButton("邀请好友");
    EXPECT_THAT(sent(TYPE_FRIEND, FRIEND_SEND), ElementsAre(wire("0001'4'")));

    tapButton("天梯");
    // Going by its name this command deletes, but it is what the ladder button sends, together
    // with the enemy's id.
    EXPECT_THAT(sent(TYPE_FRIEND, ENEMY_DEL), ElementsAre(wire("0001'4' 00")));
    EXPECT_EQ(screen(), "HightLadderUIView");
}

}  // namespace
}  // namespace talvero
