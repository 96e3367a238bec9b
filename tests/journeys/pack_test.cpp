/*
 * Plays the pack with goods chosen by each test: its tabs, sorting, locks, sales, batch use,
 * awards, and the composing and summoning from fragments. Tests write the goods into the sandbox
 * world before the login, and later change them through the server's session, whose pushes must
 * reach the open screens. Item ids count up from 1 in the order of the goods, which is what makes
 * the expected requests readable. Several tests change the pack while a dialog or a selection is
 * open, since the client must then go by what is still held.
 */
#include <set>

#include <fmt/format.h>

#include "game/common/pack_store.h"
#include "game/common/routes.h"
#include "game/common/top_bar.h"
#include "sandbox/session.h"
#include "support/journey.h"

namespace talvero {
namespace {

using namespace CommandConfig;
using testing::ElementsAre;
using testing::IsEmpty;

// Antiques of 1, 1, 2, 3 and 7 stars.
constexpr int kBow = 20000101, kAxe = 20000102, kBell = 20000103, kShield = 20000105, kPot = 20000111;
// Fragments of 1, 1 and 2 stars, of creatures that the player does not own.
constexpr int kRabbit = 40000101, kFrog = 40000102, kRooster = 40000105;
// A spot on the icon of the first row. Icons are tapped by place, so the item that opens depends
// on which row stands first.
constexpr Point kFirstIcon{100, 404};

// There is no SetUp: a test calls openWith itself, because the goods have to be in the world
// before the login.
class PackJourney : public Journey {
protected:
    /// Opens the pack of a player who owns the main creature and these goods, whose ids are 1, 2, 3 and so on.
    void openWith(const sandbox::Rewards& goods, std::string_view tab) {
        launch();
        std::erase_if(owner().creatures, [](const sandbox::Creature& creature) { return !creature.isMain; });
        // The hero's worn antique and book are cleared together with the items, as their ids would
        // otherwise point at goods that are gone or at the new ones numbered from 1.
        hero().antiqueId = hero().bookId = 0;
        owner().items.clear();
        for (int id = 0; const auto [code, count] : goods) owner().items.push_back({++id, code, count});
        logIn();
        tapButton("54.png");
        tapText(tab);
    }

    sandbox::Player& owner() { return server().world().player; }
    sandbox::Creature& hero() { return owner().creatures.front(); }
    /// Changes the world on the server's side, and lets the pushes arrive.
    void push(const std::function<void(sandbox::Session&)>& change) {
        change(server().session());
        wait(25ms);
    }
    // Keeps the given names in the order in which the screen shows them. Comparing the result
    // checks the order and also that the other names are absent; a name seen twice stays twice.
    static std::vector<std::string> inOrder(const std::set<std::string>& names) {
        std::vector<std::string> shown = texts();
        std::erase_if(shown, [&](const std::string& text) { return !names.contains(text); });
        return shown;
    }
    void tapTimes(int times, std::string_view text) {
        for (int i = 0; i < times; ++i) tapText(text);
    }
};

TEST_F(PackJourney, EachTabShowsItsKindAndItsActions) {
    openWith({{kRabbit}, {kBow}, {30000101}, {content::kGuildToken}}, "契兽");
    EXPECT_TRUE(seesButton("35.jpg") && !seesButton("34.jpg")) << "the main creature is cultivated but never devours";
    // One item of each kind is held, so each tab must show its own row and none of the others.
    // "道具" has to stay last, as the pack is expected to reopen on it.
    const struct {
        std::string tab, row;
        bool sells, composes;
    } tabs[] = {{"碎片", "跳跳兔", false, true},
                {"古物", "猎户短弓", true, false},
                {"古籍", "强身诀", true, false},
                {"契兽", "去唤灵", true, false},
                {"道具", "公会令", false, false}};
    for (const auto& [tab, row, sells, composes] : tabs) {
        tapText(tab);
        EXPECT_THAT(inOrder({"跳跳兔", "猎户短弓", "强身诀", "去唤灵", "公会令"}), ElementsAre(row));
        EXPECT_EQ(std::pair(seesButton("出售"), seesButton("合成")), std::pair(sells, composes)) << tab;
    }
    EXPECT_FALSE(seesButton("38.jpg")) << "a prop that cannot be used";

    tapButton("30.png");
    tapButton("54.png");
    EXPECT_TRUE(sees("公会令")) << "the pack reopens on its last tab";
}

TEST_F(PackJourney, APropRowCutsItsDescriptionAtTwentyCharacters) {
    openWith({}, "道具");
    const auto addProp = [this](int gameID, std::string_view description) {
        receive(TYPE_PACK, CMD_PACKAGE_UPDATE,
                fmt::format(
                    "00 {:08x} 01 01 0098e4ae 0006'香囊' 0001 02 00000003 01f4 {:04x}'{}' ffff 00 00 0000000a 01 00 00",
                    gameID, description.size(), description));
    };
    addProp(71, "一二三四五六七八九十一二三四五六七八九十");
    // One character more than fits: the row keeps twenty and puts six dots after them.
    addProp(72, "一二三四五六七八九十一二三四五六七八九十终");
    EXPECT_TRUE(sees("一二三四五六七八九十一二三四五六七八九十"));
    EXPECT_TRUE(sees("一二三四五六七八九十一二三四五六七八九十......"));
}

TEST_F(PackJourney, RowsLeadToTheCreatureScreensAndBack) {
    openWith({{kRabbit}, {30000101}}, "契兽");
    // A failed ASSERT leaves only this lambda and not the test, so the steps after the call would
    // still run.
    const auto comeBackFrom = [this](std::string_view expected) {
        EXPECT_EQ(screen(), expected);
        tapButton("33.png");
        ASSERT_EQ(screen(), "PackUIView");
    };
    tapButton("35.jpg");
    comeBackFrom("PeiYangView");
    tapText("古籍");
    tap(kFirstIcon);
    tapButton("吞噬");
    EXPECT_TRUE(sees("古籍吞噬"));
    comeBackFrom("OldBookUIView");
    tapText("碎片");
    tap(kFirstIcon);
    // The fragment 40000101 asks for its creature: 0098bdf5 is 10010101.
    EXPECT_THAT(sent(TYPE_PACK, CMD_PET_INFO), ElementsAre(wire("0098bdf5")));
    EXPECT_TRUE(seesPart("跳跳兔"));
    comeBackFrom("AttributeView");
}

TEST_F(PackJourney, PropsOpenTheirFeatures) {
    const struct {
        int code;
        std::string screen;
    } props[] = {{content::kJuniorPill, "PhagocytosisUIView"},
                 {content::kCultivationPill, "PeiYangView"},
                 {content::kChatHorn, "ChatView"},
                 {content::kLadderToken, "HightLadderUIView"},
                 {content::kSummonStone, "HuanLingView"},
                 {content::kWheelTicket, "LotteryUIView"},
                 {content::kBossToken, "TowerUIView"},
                 {content::kBlueStone, "TowerUIView"}};
    openWith({}, "道具");
    // The pack starts empty and holds one prop at a time, so "38.jpg" can only be the button of
    // the prop just granted. It is removed again before the next turn.
    for (const auto& prop : props) {
        push([&](sandbox::Session& session) { session.grant({prop.code, 1}); });
        tapButton("38.jpg");
        EXPECT_EQ(screen(), prop.screen);
        push([&](sandbox::Session& session) { session.removeItem(owner().items.front().id); });
        openPack(nullptr);
    }
    EXPECT_EQ(sent(TYPE_HUANLING, C_VIEW_CALL).size(), 1u) << "the summon screen opened on its resonance tab";
}

TEST_F(PackJourney, NewcomersStandLastUntilSortedAndLocksTakeHold) {
    openWith({{kBow}, {kShield}}, "古物");
    // The pot has seven stars, more than the others, but arrives by a push and so goes to the end.
    // Only sorting brings it to the top.
    push([](sandbox::Session& session) { session.grant({kPot, 1}); });
    const std::set<std::string> names = {"猎户短弓", "玄铁盾", "乾坤壶"};
    EXPECT_THAT(inOrder(names), ElementsAre("玄铁盾", "猎户短弓", "乾坤壶"));

    // The shield stands first with its three stars, although it was given second: hence id 2 in
    // the lock requests.
    tap(kFirstIcon);
    tapButton("锁定");
    EXPECT_TRUE(seesPicture("14.png"));
    tap(kFirstIcon);
    tapButton("解锁");
    EXPECT_FALSE(seesPicture("14.png"));
    EXPECT_THAT(sent(TYPE_PACK, CMD_ITEM_LOCK), ElementsAre(wire("00000002 01"), wire("00000002 00")));

    tapButton("整理");
    EXPECT_THAT(inOrder(names), ElementsAre("乾坤壶", "玄铁盾", "猎户短弓"));

    // The bow is taken out of the world directly and not through the session, so no push tells the
    // client. Only the full read that follows can remove the row.
    owner().items.pop_front();
    requestPack();
    wait(25ms);
    EXPECT_THAT(inOrder(names), ElementsAre("乾坤壶", "玄铁盾")) << "a full read redraws the open list";
}

TEST_F(PackJourney, AnExperiencePushSkipsCreaturesThatAreNotHeld) {
    openWith({}, "契兽");
    // The first of the two records has the id 1, which no held creature has. It still has to be
    // read to its end, or the hero's record after it would be misread. 004d is the 77 seen below.
    receive(TYPE_PACK, CMD_UPDATE_PET_EXP,
            fmt::format("02 00000001 0001'1' 0001'2' 0003 {:08x} 0002'15' 0002'80' 004d", hero().id));
    EXPECT_TRUE(sees("77"));
    const PetRecord& pet = packStore().pets().front();
    EXPECT_EQ(std::tie(pet.exp, pet.maxExp), std::tuple("15", "80"));
}

TEST_F(PackJourney, ASaleSellsWhatWasTickedWhateverPushesDoMeanwhile) {
    // The ids run from 1 for the pot to 6 for the last antique. The next two messages lock the
    // axe, 5, and give 6 a wearer, so both must be missing from the sale.
    openWith({{kPot}, {kShield}, {kBell}, {kBow}, {kAxe}, {20000104}}, "古物");
    receive(TYPE_PACK, CMD_ITEM_LOCK, "00000005 01");
    receive(TYPE_PACK, CMD_ITEM_UPDATEBINADNAME, "00000006 0006'云岚'");
    tapButton("出售");
    EXPECT_THAT(inOrder({"乾坤壶", "开山斧", "青锋匕"}), ElementsAre("乾坤壶")) << "neither the locked nor the worn";

    for (const char* name : {"猎户短弓", "乾坤壶", "玄铁盾"}) tapBeside(name, "48.jpg");
    // The pot is ticked and then goes away by a push. Its id 1 must drop out of the selection,
    // which leaves the shield and the bow, 2 and 4, to be sold.
    push([](sandbox::Session& session) { session.removeItem(1); });
    const int silver = player().money;
    tapButton("出售");
    EXPECT_THAT(sent(TYPE_PACK, CMD_SELL_ITEM), ElementsAre(wire("02 00000002 00000002 00000004")));
    EXPECT_EQ(player().money, silver + 900 + 100);
    EXPECT_THAT(inOrder({"玄铁盾", "醒神铃", "猎户短弓"}), ElementsAre("醒神铃"));
    tapButton("33.png");
    EXPECT_EQ(screen(), "PackUIView");
}

TEST_F(PackJourney, TheStarFilterTicksWhatIsStrictlyBelow) {
    openWith({}, "契兽");
    std::vector<int> ids;
    push([&](sandbox::Session& session) {
        // The ids are given by the server, so they are kept for the expected request. The first
        // creature is the one the filter must leave alone.
        for (const int code : {10010110, 10010105, 10010101}) ids.push_back(session.grantCreature(code).id);
    });
    tapButton("出售");
    EXPECT_FALSE(seesPart("战斗力  " + std::to_string(packStore().pets().front().fightPower)))
        << "it is in the line-up";

    tapButton("一键筛选");
    tapButton("3星以下");
    // The reset clears what the filter ticked, so the sale goes out with a count of zero. Its
    // reply closes the filter all the same.
    tapButton("重置");
    tapButton("一键筛选");
    tapButton("出售");
    EXPECT_FALSE(seesButton("取消")) << "the reply closes the filter";

    // Ticked by hand before the filter is used. The filter replaces the selection and does not add
    // to it, so the fox is neither in the request nor sold.
    tapBeside("灵尾狐", "48.jpg");
    tapButton("一键筛选");
    tapButton("3星以下");
    tapButton("出售");
    EXPECT_THAT(sent(TYPE_PACK, CMD_SELL_ITEM),
                ElementsAre(wire("63 00000000"), wire(fmt::format("63 00000002 {:08x} {:08x}", ids[1], ids[2]))));
    EXPECT_THAT(inOrder({"灵尾狐", "锦羽鸡", "跳跳兔"}), ElementsAre("灵尾狐"));
}

TEST_F(PackJourney, BatchUseStopsAtTwentyOrAtTheStack) {
    // Two more than one batch may hold: the first use takes twenty (14 in hex) and the second the
    // two that are left.
    openWith({{content::kEnergyPotion, 22}}, "道具");
    const auto useMost = [this] {
        tapButton("38.jpg");
        EXPECT_TRUE(sees("批量使用活力仙露"));
        tapButton("115.png");
        // Pressed after the amount has been raised as far as it goes, to show that plus cannot
        // pass the limit.
        tapButton("114.png");  // plus
        tapButton("使用");
    };
    useMost();
    EXPECT_TRUE(sees("400")) << "the energy of twenty";
    tapButton("确定");
    useMost();
    tapButton("确定");
    EXPECT_THAT(sent(TYPE_PACK, CMD_PACKAGE_USE), ElementsAre(wire("00000001 00000014"), wire("00000001 00000002")));
    EXPECT_FALSE(sees("活力仙露"));
}

TEST_F(PackJourney, AwardsThatArriveTogetherAreShownInTurn) {
    openWith({{content::kGoldBag, 2}}, "道具");
    const int gold = player().gold;
    tap(kFirstIcon);
    tapButton("使用");
    EXPECT_THAT(sent(TYPE_PACK, CMD_PACKAGE_USE), ElementsAre(wire("00000001")));
    // Arrives while the award of the bag is still on screen, so it has to wait for "确定". The text
    // of seven bytes holds a line break, and its first line is seen as a text of its own.
    receive(TYPE_PACK, CMD_OPEN_BOX_AWARD_INFO, "03 00000002 01f6 0003'丹' 03 0098e4a3 0007'上\n下'");
    EXPECT_TRUE(sees(fmt::format("金币 {}", player().gold - gold)));
    tapButton("确定");
    EXPECT_THAT(inOrder({"2个丹", "上"}), ElementsAre("2个丹", "上"));
    tapButton("确定");

    receive(TYPE_PACK, CMD_MUCH_AWARD_INFO, "00000002 00000009 00000001 01f6 0003'丹' 03 0098e4a3 00000007");
    // Sent before the first award is confirmed. 00001e61 is 7777, and it may appear only after the
    // "数量 7" has been closed.
    receive(TYPE_PACK, CMD_MUCH_AWARD_INFO, "00000001 00000003 00001e61");
    EXPECT_TRUE(sees("数量 7"));
    tapButton("确定");
    EXPECT_THAT(inOrder({"数量 7", "7777"}), ElementsAre("7777"));
    tapButton("确定");
    EXPECT_FALSE(seesButton("确定"));
}

TEST_F(PackJourney, AutoFillComposesSixFragmentsGroupedByCode) {
    openWith({{kRabbit, 5}, {kFrog, 3}, {kRooster, 5}}, "碎片");
    tapButton("合成");
    // The second press is on the composing screen while its slots are empty. It sends nothing, as
    // the single request below shows.
    tapButton("合成");
    tapButton("自动添加");
    // There are five fragments of 2 stars and six are needed. The 1 star ones are eight: all five
    // rabbits are taken first, and one frog fills the last slot.
    tapButton("2星");
    EXPECT_TRUE(sees("碎片不足"));
    tapButton("自动添加");
    tapButton("1星");
    EXPECT_TRUE(sees("消耗     1000"));
    tapButton("合成");
    EXPECT_THAT(sent(TYPE_REFINE, CHIP_CHANGE), ElementsAre(wire("00000002 02625a65 00000005 02625a66 00000001")));
    EXPECT_TRUE(sees("合成成功") && seesPicture("207.png"));
    EXPECT_FALSE(seesPart("消耗"));

    tapButton("查看");
    // The rabbits are used up and two frogs remain, so only the frog's row is left.
    EXPECT_THAT(inOrder({"跳跳兔", "鼓腮蛙"}), ElementsAre("鼓腮蛙"));
    tapButton("33.png");
    EXPECT_EQ(screen(), "HomeView");
}

TEST_F(PackJourney, FragmentsArePickedByHandFromWhatIsLeft) {
    openWith({{kRabbit, 9}, {kFrog, 2}}, "碎片");
    tapButton("合成");
    const auto openPicker = [this] {
        // A slot has no label, so it is tapped by its place.
        tap({140, 420});
        tapButton("选择1星材料");
    };
    openPicker();
    // Only two frogs are held, so the third tap adds nothing and the count stays at 2 of 6.
    tapTimes(3, "鼓腮蛙");
    EXPECT_TRUE(sees("选择1星材料碎片(2/6)"));
    tapButton("确定");
    EXPECT_TRUE(sees("至少6个碎片"));
    tapButton("重置");
    // Nine are held but six is the most that fit, so the seventh tap brings the notice and the
    // selection stays valid.
    tapTimes(7, "跳跳兔");
    waitUntil([] { return sees("最多6个碎片"); });
    tapButton("确定");
    EXPECT_TRUE(sees("消耗     1000"));
    // Four of nine go, which leaves five: the filled slots ask for more than is held and must be
    // emptied.
    push([](sandbox::Session& session) { session.removeItem(1, 4); });
    EXPECT_FALSE(seesPart("消耗")) << "five fragments no longer fill six slots";

    openPicker();
    // The frogs are picked first and so lead the request, although the rabbits have the lower code
    // and id.
    tapTimes(2, "鼓腮蛙");
    tapTimes(4, "跳跳兔");
    tapButton("确定");
    tapButton("合成");
    EXPECT_THAT(sent(TYPE_REFINE, CHIP_CHANGE), ElementsAre(wire("00000002 02625a66 00000002 02625a65 00000004")));
}

TEST_F(PackJourney, FragmentsSummonTheirCreatureAndThenBreakItThrough) {
    // A summon takes five fragments. The frog's four are one short, while the rabbit's eight leave
    // three over for the breakthrough.
    openWith({{kRabbit, 8}, {kFrog, 4}}, "碎片");
    EXPECT_TRUE(sees("还需  1 个碎片召唤契兽"));
    tapBeside("鼓腮蛙", "召唤");
    EXPECT_FALSE(seesButton("确定")) << "the button is grey";

    tapBeside("跳跳兔", "召唤");
    EXPECT_TRUE(sees("消耗   5碎片\n消耗   1000银币\n召唤   跳跳兔"));
    tapButton("确定");
    EXPECT_TRUE(sees("获得契兽") && seesPicture("role/c101.bpng"));
    tapButton("关闭");

    EXPECT_TRUE(sees("可以突破契兽"));
    tapButton("突破");
    EXPECT_TRUE(seesPart("提升潜力等级"));
    tapButton("确定");
    EXPECT_EQ(packStore().getPetBySummonCode(10010101)->potentialLV, 1);
    EXPECT_THAT(sent(TYPE_PACK, CMD_ITEM_CALL), ElementsAre(wire("00000001")));
    EXPECT_THAT(sent(TYPE_PACK, CMD_ITEM_QIAN), ElementsAre(wire("00000001")));
    EXPECT_EQ(player().money, owner().silver);
}

TEST_F(PackJourney, AFragmentSummonWithoutItsStackOrItsCreatureShowsNothing) {
    openWith({{kRabbit, 8}}, "碎片");
    tapButton("召唤");
    // The stack vanishes while the question is open, so confirming it must not send its id.
    push([](sandbox::Session& session) { session.removeItem(1, 8); });
    tapButton("确定");
    EXPECT_THAT(sent(TYPE_PACK, CMD_ITEM_CALL), IsEmpty());

    // A reply that no request led to: the silver in it, 2a or 42, is taken over, but there is no
    // creature to present.
    receive(TYPE_PACK, CMD_ITEM_CALL, "0000002a");
    EXPECT_EQ(player().money, 42);
    tapButton("30.png");
    EXPECT_EQ(screen(), "HomeView") << "no mask is in the way";
}

TEST_F(PackJourney, AThousandItemsCostNoMoreWidgetsThanTen) {
    const auto widgetsWhileScrolled = [this](std::size_t items) {
        // The parentheses make a list of `items` equal bows, and openWith gives each its own id,
        // so they are that many separate rows.
        openWith(sandbox::Rewards(items, {kBow}), "古物");
        drag({300, 800}, {300, 400});
        // The list must have come to rest before the widgets are counted.
        wait(3s);
        // Shows that the whole pack has arrived, so a low count of widgets is not due to missing
        // items.
        EXPECT_EQ(packStore().items().size(), items);
        return CorePool::inUse();
    };
    const auto few = widgetsWhileScrolled(10);
    EXPECT_LE(widgetsWhileScrolled(1000), few + few / 4) << "at most one more row is partly in view";
}

}  // namespace
}  // namespace talvero
