/*
 * Summons creatures and fragments through the screen's two tabs, one for travels and one for
 * resonance, and follows the prizes into the pack. requested() lists the sub-commands of this
 * family in order, so it shows which kind of summon each tap chose. Pushed messages stand in for
 * server states that are awkward to reach by play. Places are tapped by fixed points, and these
 * shift once the free creatures have gone.
 */
#include <fmt/format.h>

#include "game/common/pack_store.h"
#include "game/common/top_bar.h"
#include "game/summon/summon_view.h"
#include "sandbox/families/extra_drops.h"
#include "sandbox/session.h"
#include "support/journey.h"

namespace talvero {
namespace {

using namespace CommandConfig;
using testing::ElementsAre;

// While the free creatures are on offer.
constexpr Point kRightCreature{480, 500}, kLowTravel{520, 685}, kHighTravel{520, 877};
constexpr Point kResonanceFrame{320, 427}, kPreviousArrow{104, 396}, kNextArrow{540, 396};

class SummonJourney : public Journey {
protected:
    void open() {
        logIn();
        visit(Building::Summoning);
        wait(25ms);
    }
    /// The sub-commands of the family's requests so far.
    std::vector<int> requested() {
        std::vector<int> subCommands;
        for (const sandbox::Request& request : server().requests()) {
            if (request.type == TYPE_HUANLING) subCommands.push_back(request.sub);
        }
        return subCommands;
    }
    // Four bytes, highest first: 7 becomes 00000007.
    static Bytes idBytes(int gameID) { return wire(fmt::format("{:08x}", gameID)); }
};

TEST_F(SummonJourney, AFreeTravelIsRepeatedForGoldAndLeadsIntoThePack) {
    open();
    // A copy, so that the free travel and the paid one can be told apart: together they may cost
    // only 200.
    const int gold = player().gold;
    EXPECT_TRUE(sees("免费唤灵1次"));
    tap(kHighTravel);
    EXPECT_TRUE(sees("获得契兽") && sees("24:00:00后免费"));
    EXPECT_FALSE(seesButton("114.png")) << "one prize needs no arrows";
    tapButton("继续召唤");
    EXPECT_EQ(player().gold, gold - 200);
    const PetRecord& won = packStore().pets().back();
    EXPECT_TRUE(sees(won.title + " · " + won.name));
    tapButton("关闭");

    tap(kLowTravel);
    tapButton("继续召唤");
    // 7 opens the screen, 3 and 4 are the free and the paid high travel, 1 and 2 the free and the
    // paid low one.
    EXPECT_THAT(requested(), ElementsAre(7, 3, 4, 1, 2));
    tapButton("碎片背包");
    EXPECT_TRUE(screen() == "PackUIView" && seesButton("合成"));
    tapButton("33.png");
    EXPECT_EQ(screen(), "HomeView") << "the summon screen has dropped out of the way back";
}

TEST_F(SummonJourney, FromThePackAndBackIntoIt) {
    logIn();
    tapButton("54.png");
    tapText("契兽");
    const auto toTheEnd = [this] {
        // Ten flings at most, so a missing button ends in a failed tap and not in an endless loop.
        // The pause after them lets the list come to rest.
        for (int fling = 0; fling < 10 && !seesButton("去唤灵"); ++fling) drag({320, 840}, {320, 400});
        wait(3s);
    };
    toTheEnd();
    tapButton("去唤灵");
    ASSERT_EQ(screen(), "HuanLingView");
    tap(kHighTravel);
    // Copied, because the name is needed again after the pack has been opened.
    const PetRecord won = packStore().pets().back();
    tapButton("契兽背包");
    ASSERT_EQ(screen(), "PackUIView");
    EXPECT_FALSE(seesButton("合成"));
    toTheEnd();
    EXPECT_TRUE(sees(won.name)) << "the newcomer stands last";
    tapButton("33.png");
    EXPECT_EQ(screen(), "HomeView") << "the pack keeps its own way back";
}

TEST_F(SummonJourney, AnExtraDropShowsAtOnceAndGoesWithTheResult) {
    open();
    server().world().state<sandbox::ExtraDropState>().percent = 100;
    tap(kHighTravel);
    // Unlike in a stage fight, where a drop waits for the result, it is visible together with the
    // prize.
    EXPECT_TRUE(sees("获得碎片"));
    tapButton("关闭");
    EXPECT_FALSE(sees("获得契兽") || sees("获得碎片"));
}

TEST_F(SummonJourney, CountdownsDecideBetweenFreeAndPaid) {
    open();
    // Two free low travels in two seconds; a high travel whose time is negative.
    receive(TYPE_HUANLING, TYPE_TRAVEL, "01 0000004d 00000002 00000002 00000005 00000058 fffffffb 00000063 00");
    // 0x4d = 77 is the price of the low travel, still shown during its countdown. 0xfffffffb is
    // -5, which counts as run out, so the high travel is free and its price of 88 is hidden.
    EXPECT_TRUE(sees("00:00:02后免费") && sees("77") && sees("免费唤灵1次") && !sees("88"));
    wait(2s);
    EXPECT_TRUE(sees("免费唤灵2次") && !sees("77"));
    tap(kHighTravel);
    tapButton("关闭");

    receive(TYPE_HUANLING, C_FREE_LOW_TRAVEL, "00000000 00000000 00000005");
    EXPECT_TRUE(sees("77") && !seesPart("免费唤灵"));
    tap(kLowTravel);
    // The low travel is paid for now, hence 2 and not 1. A doubled listener would have sent it
    // twice.
    EXPECT_THAT(requested(), ElementsAre(7, 3, 2)) << "a second state adds no second listener";

    receive(TYPE_HUANLING, C_STONE_CALL, "00000009 00000003 0006'同道'");
    EXPECT_EQ(HuanLingView::getInstance().data.qshl.curNum, 9) << "the tab that is not shown keeps its record";
    EXPECT_FALSE(seesPart("同道"));
}

TEST_F(SummonJourney, TheFreeCreatureNeedsLevelTenAndIsTakenOnce) {
    open();
    // Level 9 and level 10 are the two sides of the limit.
    player().expLevel = 9;
    tap(kRightCreature);
    EXPECT_FALSE(sees("是否确定召唤"));
    player().expLevel = 10;
    tap(kRightCreature);
    tapButton("确定");
    EXPECT_THAT(sent(TYPE_HUANLING, C_GET_FREE_PET), ElementsAre(wire("00000001")));
    EXPECT_TRUE(sees("千目 · 翠屏雀") && !seesButton("继续召唤"));
    tapButton("关闭");
    EXPECT_FALSE(seesPicture("260.png"));

    // Same point as before, but with the free creature gone another button lies there, hence
    // sub-command 15. It brings several prizes, so the arrows appear.
    tap(kHighTravel);  // the third travel has moved up into this place
    EXPECT_EQ(requested().back(), 15);
    EXPECT_TRUE(seesButton("继续召唤") && seesButton("114.png"));
}

TEST_F(SummonJourney, ResultsSkipUnknownIdsWrapAroundAndReplaceEachOther) {
    open();
    // No creature has the id 7, so no result may open, not even an empty one.
    receive(TYPE_HUANLING, C_VIEW_PET_INFO, "00000001 00 00000007");
    tapText("契兽唤灵");
    ASSERT_TRUE(seesButton("召唤一次")) << "no mask is in the way";

    const auto stack = [](int image) { return packStore().itemOfCode(40'000'000 + image)->gameID; };
    // Four pairs of id and count. The first id is unknown and is skipped, which leaves 101, 103
    // and 106, with 101 in front.
    receive(TYPE_HUANLING, C_VIEW_BREAK_CARD_INFO,
            fmt::format("00000004 00000007 00000001 {:08x} 00000002 {:08x} 00000001 {:08x} 00000000", stack(101),
                        stack(103), stack(106)));
    EXPECT_TRUE(sees("草间 · 跳跳兔   x2") && seesButton("继续召唤"));
    // Back from the first wraps to the last, 106. The next two steps forward wrap to 101 and go on
    // to 103.
    tap(kPreviousArrow);
    EXPECT_TRUE(sees("浅滩 · 铁钳蟹"));
    tap(kNextArrow);
    tap(kNextArrow);
    EXPECT_TRUE(sees("松果 · 栗尾鼠   x1"));

    const int dragon = packStore().getPetBySummonCode(10010133)->gameID;
    // Sent while the fragments are still showing; the dragon has to take their place.
    receive(TYPE_HUANLING, C_VIEW_PET_INFO, fmt::format("00000001 01 {:08x}", dragon));
    EXPECT_TRUE(sees("行雨 · 苍龙") && seesButton("碎片背包") && seesPicture("206.png"));
}

TEST_F(SummonJourney, ResonanceIsFreeOnceAndThenCostsTickets) {
    launch();
    server().world().player.itemWithCode(content::kSummonStone)->count = 7;
    open();
    tapText("契兽唤灵");
    tapButton("全部召唤");
    EXPECT_FALSE(sees("没有选择契兽")) << "inactive while a free summon is due";
    tapButton("召唤一次");
    EXPECT_TRUE(sees("没有选择契兽"));

    tap(kResonanceFrame);
    // A copy, since the record is used after the creature has been removed.
    const PetRecord second = packStore().pets().at(1);
    tapBeside(second.name, "48.jpg");
    tapBeside(second.name, "48.jpg");
    tapButton("确认");
    EXPECT_TRUE(sees(server().world().player.creature(second.gameID)->partner(0).name));

    tapButton("召唤一次");
    // "2/7" is the cost over the number held. The free summon leaves all 7, and the repeated one
    // pays 2 and leaves 5.
    EXPECT_TRUE(sees("获得碎片") && sees("2/7") && seesPart("08:00:00后免费        "));
    tapButton("继续召唤");
    EXPECT_TRUE(sees("2/5"));
    tapButton("关闭");
    tapButton("全部召唤");
    tapButton("继续召唤");
    waitUntil([] { return sees("唤灵券不足"); });
    // 5 is the free summon, 6 the paid one and 17 the summon of all. At 2 each, the 5 stones pay
    // for two more at most, so the last tap brings the tip and sends nothing.
    EXPECT_THAT(requested(), ElementsAre(7, 10, 10, 11, 5, 6, 17));
    for (const int sub : {11, 5, 6, 17}) EXPECT_THAT(sent(TYPE_HUANLING, sub), ElementsAre(idBytes(second.gameID)));

    server().session().removeCreature(second.gameID);
    wait(25ms);
    EXPECT_TRUE(seesPicture("212.png") && sees("契兽碎片")) << "a creature that has gone is no choice";
}

TEST_F(SummonJourney, ThePickerFollowsTheStore) {
    launch();
    sandbox::Player& owner = server().world().player;
    // Leaves the main creature and those of quality 2 or lower, so the fox added next is the only
    // choice in the picker.
    std::erase_if(owner.creatures, [](const sandbox::Creature& each) { return each.quality > 2 && !each.isMain; });
    const int fox = server().world().addCreature(owner, 10010110).id;
    open();
    tapText("契兽唤灵");
    tap(kResonanceFrame);
    EXPECT_TRUE(sees("灵尾狐") && !sees("锦羽鸡")) << "only those that can resonate";

    // The creature goes while the picker is open, so the list has to empty itself before the
    // confirmation.
    server().session().removeCreature(fox);
    wait(25ms);
    tapButton("确认");
    EXPECT_TRUE(sees("没有可选择契兽"));
    tapButton("33.png");
    EXPECT_TRUE(seesButton("召唤一次")) << "back on the tab that was shown";
}

}  // namespace
}  // namespace talvero
