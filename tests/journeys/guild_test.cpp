/*
 * Walks through the guild screens: founding, joining and leaving, handling applicants and members,
 * donating, shopping and sending creatures on tasks. Each test starts logged in as a leader, or
 * first takes the player out of the guild in the sandbox, and then enters through the home screen.
 * Taps lead to requests that the sandbox answers, while frames pushed by hand cover repeated,
 * early or odd data. Request bytes and visible texts are checked together, so a test shows both
 * what was asked and what came of it.
 */
#include <fmt/format.h>

#include "core/navigation.h"
#include "game/common/pack_store.h"
#include "game/common/routes.h"
#include "sandbox/guilds.h"
#include "sandbox/session.h"
#include "support/journey.h"

namespace talvero {
namespace {

using namespace CommandConfig;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::string_view kClose = "30.png", kBack = "33.png", kHelp = "214.png";

/// The veteran leads 青岚阁, with the members 103, 105, 106 and 107 and the applicants 109 to 112.
class GuildJourney : public Journey {
protected:
    void SetUp() override { logIn(); }

    // Where this leads depends on the sandbox: a member lands on the guild's own screen, a player
    // without a guild on the one for founding or joining.
    void enter() { tapButton("78.png"); }
    sandbox::World& world() { return server().world(); }
    // Valid only while the player belongs to a guild, because the result of the lookup is
    // dereferenced. It cannot be used after the player has been removed.
    sandbox::Guild& ownGuild() { return *world().state<sandbox::GuildState>().guildOf(world().player.id); }
    // Call it before entering, so that the guild screen opens for a player without a guild.
    void becomeGuildless() { ownGuild().remove(world().player.id); }
    std::vector<Bytes> requests(int subCommand) { return sent(TYPE_CLAN, subCommand); }
    void answer(int subCommand, std::string_view fields = {}) { receive(TYPE_CLAN, subCommand, fields); }
    // Counts texts that match as a whole; a longer text that merely contains the words is not
    // counted.
    static std::ptrdiff_t timesSeen(std::string_view text) { return std::ranges::count(texts(), text); }
};

TEST_F(GuildJourney, FoundsAnnouncesAndDisbands) {
    becomeGuildless();
    enter();
    tapButton("创建公会");
    EXPECT_TRUE(sees("VIP等级0"));
    tapButton("创建");
    EXPECT_THAT(requests(C_CLAN_CREATE), IsEmpty()) << "the hint is no name";

    tapText("请输入公会名称名");
    // Nine characters, of which the field keeps eight, so the final 9 is lost. The tag must be
    // shown as plain text and not turn the name bold.
    driver().type("<b>456789");
    tapButton("创建");
    EXPECT_THAT(requests(C_CLAN_CREATE), ElementsAre(wire("0008'<b>45678'")));
    ASSERT_EQ(screen(), "sociatyDetailsUIView");
    EXPECT_TRUE(sees("<b>45678"));
    EXPECT_FALSE(seesButton("创建"));

    // The announcement is tapped by position, as its text differs from guild to guild.
    tap({320, 620});
    driver().type("今晚爬塔");
    tapButton("修改");
    EXPECT_THAT(requests(C_CLAN_CHANGE_DESC), ElementsAre(wire("000c'今晚爬塔'")));
    tapButton("排行榜");
    EXPECT_TRUE(sees("会长岚山旅人"));
    EXPECT_FALSE(seesButton("加入"));
    tapButton(kBack);
    EXPECT_TRUE(sees("今晚爬塔")) << "the accepted announcement outlasts the screen";

    tapButton("个人信息");
    tapButton("保存");
    EXPECT_THAT(requests(C_CLAN_CHANGE_INFO), ElementsAre(wire("0003'无'")));
    tapButton("解散公会");
    EXPECT_THAT(requests(C_CLAN_DISBAND), ElementsAre(Bytes()));
    // Without a guild the details screen has nothing to show, so the player must end up on the
    // entry screen.
    ASSERT_EQ(screen(), "sociatyUIView");
    tapButton(kClose);
    EXPECT_EQ(screen(), "HomeView");
}

TEST_F(GuildJourney, NameAnnouncementAndSignatureTakeChineseFromTheInputMethod) {
    becomeGuildless();
    enter();
    tapButton("创建公会");
    tapText("请输入公会名称名");
    spell("xinghe", "星河");
    // Added to the two characters already there this makes eleven. The first eight remain, and at
    // three bytes each they give the length 0x18 = 24.
    spell("wanli", "万里长风破浪会有时");
    tapButton("创建");
    EXPECT_THAT(requests(C_CLAN_CREATE), ElementsAre(wire("0018'星河万里长风破浪'"))) << "cut at eight characters";

    tap({320, 620});
    spell("jinwan", "今晚");
    tapButton("修改");
    EXPECT_THAT(requests(C_CLAN_CHANGE_DESC), ElementsAre(wire("0006'今晚'")));

    tapButton("个人信息");
    // The field starts out holding 无 as real text, so it is emptied first; otherwise the new
    // signature would be added to it.
    typeInto("无", "");
    spell("qinglan", "青岚");
    tapButton("保存");
    EXPECT_THAT(requests(C_CLAN_CHANGE_INFO), ElementsAre(wire("0006'青岚'")));
}

TEST_F(GuildJourney, AppliesWithdrawsJoinsAndLeaves) {
    becomeGuildless();
    // A known id for 九天剑盟, so that the requests to apply and to withdraw can be compared with
    // fixed bytes.
    world().state<sandbox::GuildState>().guilds.front().id = 7;
    enter();
    tapButton("加入公会");
    tapBeside("九天剑盟", "加入");
    tapBeside("邀月楼", "加入");
    EXPECT_EQ(timesSeen("取消"), 2);
    tapBeside("九天剑盟", "取消");
    EXPECT_EQ(timesSeen("取消"), 1);
    EXPECT_EQ(requests(C_FACTION_UI_APPLY).at(0), wire("0001'7'"));
    EXPECT_THAT(requests(C_FACTION_UI_CANCEL), ElementsAre(wire("0001'7'")));

    tapButton(kBack);
    answer(C_CLAN_MAIN_UI);
    tapButton(kClose);
    ASSERT_EQ(screen(), "HomeView") << "a repeated answer keeps the way back";

    // Moves the sandbox's clock on until 邀月楼 has taken the player in. The application to 九天剑盟 was
    // withdrawn and must not count.
    server().session().advanceTo(world().now + 30);
    enter();
    EXPECT_TRUE(sees("邀月楼"));
    EXPECT_FALSE(seesButton("修改"));
    tap({320, 620});
    // A false result means that no text field took the input.
    EXPECT_FALSE(driver().type("x")) << "only the leader edits the announcement";

    tapText("成员");
    tapText("月下独酌");
    EXPECT_TRUE(seesButton("留言"));
    // An ordinary member sees the dialog, but none of the four actions reserved for higher ranks.
    for (const char* right : {"升为长老", "降职", "转让会长", "除名"}) EXPECT_FALSE(seesButton(right)) << right;
    tapButton("关闭");

    tapText("公会");
    tapButton("个人信息");
    tapButton("退出公会");
    EXPECT_THAT(requests(C_CLAN_APPLY_QUIT), ElementsAre(Bytes()));
    EXPECT_EQ(screen(), "sociatyUIView");
}

TEST_F(GuildJourney, DecidesApplications) {
    enter();
    tapButton("申请管理");
    tapBeside("风铃儿", "49.jpg");
    tapBeside("阿木", "49.jpg");
    tapButton("批量同意");
    // The three are 109, 110 and 111. Cancelling keeps the ticks, so one more tap on 阿木, who is
    // 110, leaves the two that are sent below.
    EXPECT_TRUE(seesPart("同意以上3位玩家加入您的公会"));
    tapButton("取消");
    tapBeside("阿木", "49.jpg");
    tapButton("批量同意");
    tapButton("同意");
    EXPECT_THAT(requests(C_FACTION_MORE_APPLY_ACCEPT_JOIN), ElementsAre(wire("00000002 0003'109' 0003'111'")));
    EXPECT_FALSE(sees("风铃儿"));

    tapButton("重置勾选");
    tapButton("批量拒绝");
    tapButton("拒绝");
    // After the reset the list is empty, and the request carries the count 0 with no ids behind
    // it.
    EXPECT_THAT(requests(C_FACTION_MORE_APPLY_REFUSE_JOIN), ElementsAre(wire("00000000")));

    tapText("小石头");
    tapButton("阵容");
    EXPECT_THAT(sent(TYPE_PVP, PVP_PLAYERINFO), ElementsAre(wire("0003'112'")));
    EXPECT_FALSE(sees("希望加入您的公会"));
    tapButton(kBack);

    tapText("小石头");
    // Replaces the applicants with two others, ids 8 and 9, under the open dialog. The dialog must
    // go by the id it was opened with and not by a place in the list.
    answer(C_CLAN_VIEW_APPLYER, "00000002 0001'8' 0001'a' 00000001 00000001 0001'9' 0001'b' 00000001 00000001");
    tapButton("拒绝");
    EXPECT_THAT(requests(C_FACTION_APPLY_REFUSE_JOIN), ElementsAre(wire("0003'112'"))) << "the one whom it shows";
    tapText("阿木");
    tapButton("同意");
    EXPECT_THAT(requests(C_FACTION_APPLY_ACCEPT_JOIN), ElementsAre(wire("0003'110'")));
    EXPECT_FALSE(sees("阿木"));

    tapButton(kClose);
    EXPECT_EQ(screen(), "HomeView");
}

TEST_F(GuildJourney, PromotesExpelsAndHandsOver) {
    enter();
    tapText("成员");
    // Opens the dialog of a member and takes one action. The line-up button stands for the whole
    // dialog: once it is gone, the dialog has closed and the next name can be tapped.
    const auto choose = [this](std::string_view member, std::string_view action) {
        tapText(member);
        tapButton(action);
        EXPECT_FALSE(seesButton("阵容")) << action << " leaves the dialog open";
    };
    choose("青衫客", "升为长老");
    EXPECT_EQ(timesSeen("元老"), 3);
    choose("苏小暖", "降职");
    // The second field is the new rank: 0x3c = 60 for the promotion and 0x14 = 20 for the
    // demotion.
    EXPECT_THAT(requests(C_CLAN_SET_POSITION), ElementsAre(wire("0003'106' 0000003c"), wire("0003'103' 00000014")));
    choose("云中鹤", "除名");
    EXPECT_THAT(requests(C_CLAN_APPLY_KICK), ElementsAre(wire("0003'105'")));
    EXPECT_FALSE(sees("云中鹤"));
    choose("青衫客", "转让会长");
    EXPECT_THAT(requests(C_CLAN_DISMISE), ElementsAre(wire("0003'106'")));
    tapText("青衫客");
    EXPECT_FALSE(seesButton("除名")) << "the rights went with the leadership";
}

TEST_F(GuildJourney, MemberDialogLeadsToOtherFeatures) {
    enter();
    tapText("成员");
    tapText("苏小暖");
    tapButton("留言");
    EXPECT_TRUE(sees("请输入内容"));
    tapButton("关闭");
    EXPECT_FALSE(seesButton("阵容")) << "the member dialog closes with the message";

    tapText("苏小暖");
    tapButton("留言");
    // An answer without any fields is enough to close both dialogs, one of which was opened from
    // the other.
    answer(C_CLAN_KICK);
    EXPECT_FALSE(sees("请输入内容")) << "and the message with the member dialog";

    tapText("云中鹤");
    EXPECT_FALSE(seesButton("加为好友")) << "a friend already";
    tapButton("关闭");
    tapText("苏小暖");
    tapButton("加为好友");
    EXPECT_THAT(sent(TYPE_FRIEND, FRIEND_SEND), ElementsAre(wire("0003'103'")));

    tapText("苏小暖");
    tapButton("阵容");
    EXPECT_THAT(sent(TYPE_PVP, PVP_PLAYERINFO), ElementsAre(wire("0003'103'")));
    ASSERT_NE(screen(), "sociatyDetailsUIView");
    tapButton(kBack);
    ASSERT_EQ(screen(), "sociatyDetailsUIView");

    tapButton("公会聊天");
    EXPECT_EQ(screen(), "ChatView");
}

TEST_F(GuildJourney, DonatesAndBuys) {
    enter();
    tapButton("公会捐献");
    // Tapping the chosen line again must not clear the choice: the donation still goes out with 1.
    for (int taps = 0; taps < 2; ++taps) tapText("捐献20金币，获得120点贡献值和活跃度");
    tapButton("捐赠");
    EXPECT_THAT(requests(C_CLAN_DONATE), ElementsAre(wire("00000001")));
    EXPECT_TRUE(sees("7600 / 10000"));
    tapButton("取消");

    tapText("商城");
    EXPECT_TRUE(sees("我的贡献值 980"));
    tapBeside("5 贡献值", "购买");
    // Raises the amount from 1 to 101, which is the 65 in the request. At 5 points each that costs
    // 505, so 980 falls to 475.
    tapButton("115.png");
    tapButton("购买");
    EXPECT_THAT(requests(C_CLAN_POINT_BUY), ElementsAre(wire("00000001 00000065")));
    EXPECT_TRUE(sees("我的贡献值 475"));
    EXPECT_FALSE(sees("价格: 5"));
}

TEST_F(GuildJourney, DispatchesACreature) {
    // Careers of 99 and -3 are put straight into the client's store, to show that the creature
    // list can still be drawn and used with values it has no entry for.
    packStore().editPet(packStore().pets().at(3).gameID, [](PetRecord& pet) { pet.career = 99; });
    packStore().editPet(packStore().pets().at(4).gameID, [](PetRecord& pet) { pet.career = -3; });
    enter();
    tapButton("公会任务");
    EXPECT_EQ(timesSeen("空闲"), 3);
    tapBeside("巡山护林", "执行");
    EXPECT_FALSE(seesButton("确认"));
    // A copy, so the id to compare with does not depend on what the replies do to the pack.
    const PetRecord chosen = packStore().pets().at(1);
    tapBeside(packStore().pets().at(2).name, "48.jpg");
    // Only one creature can go, so this tick replaces the one before it, and the request names
    // this creature alone.
    tapBeside(chosen.name, "48.jpg");
    tapButton("确认");
    EXPECT_THAT(requests(C_CLAN_TASK_FINISH), ElementsAre(wire(fmt::format("00000001 {:08x}", chosen.gameID))));
    ASSERT_EQ(screen(), "sociatyTaskUIView");
    for (const char* line : {"Lv 45 → Lv 45", "经验   200", "冷却时间 00 : 01 : 15"}) EXPECT_TRUE(sees(line));
    tapButton("确定");

    // The cool-down starts at 75 s: 75 - 16 = 59, and another 59 s bring it to zero. The zero
    // stays for one second before the label changes.
    wait(16s);
    EXPECT_TRUE(sees("00 : 00 : 59"));
    wait(59s);
    EXPECT_TRUE(sees("00 : 00 : 00"));
    wait(1s);
    EXPECT_TRUE(sees("冷却完毕"));
}

TEST_F(GuildJourney, TaskBoardCopesWithOddTimes) {
    // Times arrive as text. 3909.9 loses its fraction and becomes 1 h 5 min 9 s, while 1e300 is
    // cut to 2000000000 s, which is 555555 h 33 min 20 s. An empty label means that no cool-down
    // is shown, as for a negative time or text that is no number.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", "free"}, {"3909.9", "01 : 05 : 09"}, {"1e300", "555555 : 33 : 20"}, {"-5", ""}, {"soon", ""}, {"nan", ""}};
    for (const auto& [time, label] : cases) {
        // Names the time being tried when a check inside the loop fails.
        SCOPED_TRACE(time);
        // The 80000000 is the lowest signed 32-bit number and serves as the duration of the second
        // task, which must be shown as zero.
        answer(C_CLAN_TASK_LIST, fmt::format("0001'T' 0004'free' 00000001 00000001 0004'done' 01 {:04x}'{}'"
                                             "00000001 00000001 0001'n' 00000003 00000000 80000000 00000000 00 0000",
                                             time.size(), time));
        EXPECT_EQ(seesPicture("160.png"), !label.empty());
        EXPECT_TRUE(label.empty() || sees(label));
        EXPECT_TRUE(sees("00 : 00 : 00")) << "a negative duration";
    }
}

TEST_F(GuildJourney, ListsAreDrawnOnceAndOnlyOnTheirOwnTab) {
    // The long text has 0x15 = 21 characters, one more than the list shows, so its cut form with
    // dots can be counted. The shop text below has 12 and is cut to 11.
    constexpr std::string_view kMembers =
        "00000001 0001'9' 0003'Ann' 00000001 0000 00000000 00 00 0015'123456789012345678901' 00000000 0000 00 00 00";
    constexpr std::string_view kShop =
        "00000001 00000001 00000000 01f6 0004'Pill' 01 00000000 000c'123456789012' 00000009";
    // Arrives before the guild screen has been opened and must do no harm there.
    answer(C_CLAN_VIEW_CLANERS, kMembers);
    enter();
    const auto pushBoth = [&] {
        // Each list is pushed twice: a count of 1 proves that the second push replaces the rows of
        // the first instead of adding to them.
        for (int times = 0; times < 2; ++times) {
            answer(C_CLAN_VIEW_CLANERS, kMembers);
            answer(C_CLAN_POINT_LIST, kShop);
        }
        // The member text comes first and the shop text second, so only the place that belongs to
        // the open tab may be 1.
        return std::pair(timesSeen("12345678901234567890..."), timesSeen("12345678901..."));
    };
    EXPECT_THAT(pushBoth(), testing::Pair(0, 0));
    tapText("成员");
    EXPECT_THAT(pushBoth(), testing::Pair(1, 0));
    tapText("商城");
    EXPECT_THAT(pushBoth(), testing::Pair(0, 1));
    EXPECT_FALSE(seesButton(kHelp));
    tapButton("购买");
    EXPECT_TRUE(sees("价格: 0"));
}

TEST_F(GuildJourney, ClosesToHomeWhenNoModuleWasRecorded) {
    // Clears the record of where the player came from, which the close button would otherwise
    // follow; it then has to fall back to the home screen.
    navigator().setLastModel(nullptr);
    openGuild();
    tapButton(kClose);
    EXPECT_EQ(screen(), "HomeView");
}

}  // namespace
}  // namespace talvero
