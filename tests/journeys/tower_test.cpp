/*
 * Covers the tower's hub: automatic fights, the exchange, the boss list with its fights and
 * cool-down, and the ranking. SetUp logs in, and the tests then reach a screen by taps or by a
 * frame handed to receive. Bosses and tokens are changed directly in the sandbox's state, which an
 * open screen does not notice, so such a change comes before the tap that loads the screen showing
 * it.
 */
#include <fmt/format.h>

#include "game/battle/banners.h"
#include "game/battle/fight_view.h"
#include "game/common/routes.h"
#include "sandbox/families/tower_boss.h"
#include "support/fight_journey.h"

namespace talvero {
namespace {

using namespace CommandConfig;
using testing::ElementsAre;

class TowerJourney : public FightJourney {
protected:
    void SetUp() override { logIn(); }

    sandbox::BossEvents& bosses() { return server().world().state<sandbox::BossEvents>(); }
    /// The first in the list.
    sandbox::BossEvent& event() { return bosses().events.front(); }

    void openBossList() {
        visit(Building::Tower);
        tapText("BOSS战");
    }
    void enterEvent() { tapBeside(event().chief.name, "进入"); }

    void challengeBoss() {
        // The button on the screen and the one in the confirmation have the same label, so the
        // same tap is made twice. The text checked in between shows that the second one confirms.
        tapButton("挑战");
        EXPECT_TRUE(sees(fmt::format("确认消耗1张BOSS讨伐劵对{}发起挑战么", event().chief.name)));
        tapButton("挑战");
        skipFight();
        leaveResult();
        ASSERT_EQ(screen(), "BossTowerUIView");
    }
};

TEST_F(TowerJourney, AutoFightWinsStonesThatTheExchangeSpends) {
    visit(Building::Tower);
    for (const char* value : {"3 / 3", "12 - 5", "208", "根据以往成绩，可以自动挑战至11层"}) EXPECT_TRUE(sees(value));
    tapButton("214.png");
    EXPECT_TRUE(seesPart("每周一"));
    tapButton("关闭");

    tapButton("自动战斗");
    for (const char* line : {"自动挑战至11层，获得：", "银币 3300", "蓝星石", "数量 22"}) EXPECT_TRUE(sees(line));
    tapButton("确定");
    EXPECT_TRUE(sees("2 / 3"));

    tapText("兑换");
    // The 60 blue stones held at the start and the 22 just won.
    EXPECT_TRUE(sees("82"));
    tapBeside("讨伐令", "兑换");
    EXPECT_TRUE(sees("星石: 5"));
    // Raises the quantity to two. At 5 stones each that costs 10, so 82 falls to 72 below.
    tapButton("114.png");
    tapButton("兑换");
    EXPECT_THAT(sent(TYPE_TOWER, TOWER_ITEM_CHANGE), ElementsAre(wire("00000002 00000002")));
    EXPECT_FALSE(sees("星石: 5"));
    EXPECT_TRUE(sees("72"));
}

TEST_F(TowerJourney, LaterVisitsUseTheKeptRecordsAndTheStoresStones) {
    visit(Building::Tower);
    tapText("兑换");
    // An empty list, then the blue count 0x22b = 555 and the purple count 0x309 = 777. The empty
    // list is why the item is gone from the tab.
    receive(TYPE_TOWER, TOWER_CHANGE_UPDATE, "00000000 0000022b 00000309");
    EXPECT_TRUE(sees("555") && sees("777"));
    EXPECT_FALSE(sees("培养丹"));
    tapButton("30.png");

    // Takes away the purple stones but leaves the blue ones, so that the next visit shows both
    // cases: a count found in the store, and one that is not.
    server().session().removeItem(server().world().player.itemWithCode(content::kPurpleStone)->id, 60);
    wait(0ms);
    visit(Building::Tower);
    EXPECT_TRUE(seesButton("自动战斗")) << "back on the first tab";
    tapText("兑换");
    EXPECT_TRUE(sees("60")) << "the store's blue stones count";
    EXPECT_TRUE(sees("777")) << "it holds no purple ones, so the server's last count stays";
    // Two visits but one request, since the second visit draws on the records kept from the first.
    EXPECT_THAT(sent(TYPE_TOWER, TOWER_VIEW), ElementsAre(Bytes()));
}

TEST_F(TowerJourney, AnEarlyPushDoesNotStandInForTheHubsRecords) {
    receive(TYPE_TOWER, TOWER_BASEINFO_UPDAT, "01 03 00000001 00000001 00000001 00000001");
    // Opens the hub straight on the exchange tab. The item can be listed only if the hub still
    // fetched its records after the push.
    openTower(nullptr, MAIN_TYPE_EXCHANGE);
    waitForScreen("TowerUIView");
    EXPECT_TRUE(sees("培养丹"));
}

TEST_F(TowerJourney, ABossListIsDrawnOnItsOwnTabOnly) {
    // In order: 1 of 0x14 = 20 bosses fought today, 2 of 5 special ones, and a list of no entries.
    constexpr std::string_view kEmptyList = "00000001 00000014 00000002 00000005 00000000";
    openBossList();
    EXPECT_TRUE(seesButton("进入"));
    receive(TYPE_TOWER, TOWER_BOSS_VIEW, kEmptyList);
    EXPECT_FALSE(seesButton("进入"));
    EXPECT_TRUE(sees("今日已讨伐BOSS 1 / 20") && sees("特殊BOSS 2 / 5") && seesPart("尚未有玩家发现BOSS"));

    tapText("兑换");
    receive(TYPE_TOWER, TOWER_BOSS_VIEW, kEmptyList);
    EXPECT_FALSE(seesPart("尚未有玩家发现BOSS"));
    EXPECT_TRUE(sees("培养丹"));
}

TEST_F(TowerJourney, ABossChallengeAndItsCoolDown) {
    openBossList();
    // The characters are those of markup, and the name has to appear exactly as written. Leaving
    // the tab and coming back loads the list again with the new name.
    event().chief.name = "<b>魔&王";
    tapText("兑换");
    tapText("BOSS战");
    enterEvent();
    EXPECT_FALSE(sees("CD时间") || seesPart("您对该BOSS造成总伤害"));
    tapButton("添加好友");
    EXPECT_EQ(sent(TYPE_FRIEND, FRIEND_SEND).size(), 1u);

    challengeBoss();
    EXPECT_EQ(FightView::getInstance().context.mapID, 22);
    // One token needed and 59 still held after the fight.
    EXPECT_TRUE(sees("1 / 59") && sees("CD时间") && sees("1分钟前") && seesPart("您对该BOSS造成总伤害"));

    tapButton("移除CD");
    const Bytes id = wire(fmt::format("{:08x}", event().id));
    // These lists span the whole test: entering, fighting and removing the cool-down come to two
    // fight messages and two view messages, each with the event's id in eight hex digits.
    EXPECT_THAT(sent(TYPE_TOWER, TOWER_BOSS_FIGHT), ElementsAre(id, id));
    EXPECT_THAT(sent(TYPE_TOWER, TOWER_BOSS_FIGHT_VIEW), ElementsAre(id, id));
    EXPECT_TRUE(sees("00 : 00") && sees("CD时间") && seesButton("挑战"));
    EXPECT_FALSE(driver().waiting());
}

TEST_F(TowerJourney, ACoolDownRunsOutByItself) {
    openBossList();
    // 61 seconds show as 01 : 01. Two seconds later 59 are left, and waiting those out ends the
    // cool-down.
    bosses().readyAt = server().world().now + 61;
    server().world().player.itemWithCode(content::kBossToken)->count = 0;
    enterEvent();
    EXPECT_TRUE(sees("01 : 01") && sees("1 / 0"));
    wait(2s);
    EXPECT_TRUE(sees("00 : 59") && seesButton("移除CD"));
    wait(59s);
    EXPECT_FALSE(sees("CD时间"));
    tapButton("挑战");
    EXPECT_TRUE(seesPart("发起挑战么"));
}

TEST_F(TowerJourney, AKillAnnouncesTheNewBossOnce) {
    openBossList();
    // With the escort gone and one life left to the chief, a single fight is enough to kill.
    event().escort.life = 0;
    event().chief.life = 1;
    enterEvent();
    challengeBoss();
    wait(500ms);
    EXPECT_TRUE(seesButton("已击杀") && FightBossUI::getInstance().isOpen());
    // Lets the banner pass, so that the check at the end cannot find this one still open.
    wait(2s);

    tapButton("33.png");
    EXPECT_TRUE(sees("3")) << "the tab's badge counts the kept list";
    tapText("BOSS战");
    tapBeside("已击杀", "进入");
    wait(500ms);
    EXPECT_TRUE(seesButton("已击杀"));
    EXPECT_FALSE(FightBossUI::getInstance().isOpen());
}

TEST_F(TowerJourney, TheRankingLeadsToALineUp) {
    visit(Building::Tower);
    tapButton("排行榜");
    EXPECT_TRUE(seesPart("我的排名:7") && sees("层数:21 - 3") && sees("评价:360"));
    tapBeside("月下独酌", "阵容");
    EXPECT_THAT(sent(TYPE_PVP, PVP_PLAYERINFO), ElementsAre(wire("0003'102'")));
    EXPECT_EQ(screen(), "OtherTeamView");
    tapButton("33.png");
    EXPECT_EQ(screen(), "TowerTopUIView");
    tapButton("33.png");
    EXPECT_TRUE(seesButton("排行榜"));
}

TEST_F(TowerJourney, NegativeRanksAndTimesAreShownHarmlessly) {
    // Read as signed numbers, 80000000 is the lowest 32-bit value and ffffffff is -1. The frame
    // comes unasked, before any hub has been opened, which is why the way back at the end leads
    // through a hub to the home screen.
    receive(TYPE_TOWER, TOWER_BOSS_FIGHT_VIEW,
            "00000009 80000000 00000001 ffffffff 00000001 00000001 01"
            "0003'甲' 0001 00c9 80000000 00000000 0003'乙' 0001 00d1 7fffffff ffffffff"
            "00000001 000c'岚山旅人' 0001'1' 0001 00000005 00000005 80000000 80000000");
    EXPECT_TRUE(sees("00 : 00") && sees("0 / 0") && sees("1分钟前") && seesButton("挑战"));
    EXPECT_FALSE(seesButton("添加好友")) << "the own row is not listed";
    tapButton("33.png");
    tapButton("30.png");
    EXPECT_EQ(screen(), "HomeView") << "a hub without a way back leads home";
}

}  // namespace
}  // namespace talvero
