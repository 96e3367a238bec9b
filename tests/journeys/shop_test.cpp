/*
 * Plays the shop and the recharge screen against the sandbox server, and a payment against the
 * local channel. The fixture only launches the game, so a test can set the account's gold and VIP
 * level before enterShop logs in. Buying is checked by its request, by the gold left and by what
 * the lists show afterwards. A recharge goes through more stations: an order from the account
 * service, the payment in the channel, the confirmation, and then the gold. Lists pushed by hand
 * bring in the edge cases: empty lists, zero prices, huge amounts and more entries than places.
 */
#include <fmt/format.h>

#include "drive/survey.h"
#include "game/common/top_bar.h"
#include "game/shop/shop_row.h"
#include "sandbox/world.h"
#include "support/journey.h"

namespace talvero {
namespace {

using namespace CommandConfig;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::SizeIs;

class ShopJourney : public Journey {
protected:
    void SetUp() override { launch(); }

    sandbox::Player& account() { return server().world().player; }
    // The cast is unchecked, so these tests have to run with the local channel as the platform's.
    static LocalChannel& channel() { return static_cast<LocalChannel&>(*platform().channel); }

    void enterShop() {
        logIn();
        visit(Building::Shop);
    }
    void tapPlus() { tapButton("114.png"); }

    /// The forms that the account service got after the login.
    std::vector<std::map<std::string, std::string>> paymentForms() {
        std::vector<std::map<std::string, std::string>> forms;
        for (const sandbox::HttpRequest& request : server().httpRequests()) {
            const bool toAccount = request.service == sandbox::Service::Account;
            // The service is tested first, so forms for other services are never searched for
            // "cmdType"; `at` would throw if one lacked it.
            if (toAccount && request.form.at("cmdType") != "userLogin") forms.push_back(request.form);
        }
        return forms;
    }
};

TEST_F(ShopJourney, AListFlungFromAButtonScrollsWithoutBuying) {
    enterShop();
    // Follows the list by the top edge of one known row, and gives -1 when that row is not on
    // screen.
    const auto rowTop = [] {
        for (const SeenText& seen : Survey::take().texts)
            if (seen.text == "培养丹") return seen.area.y;
        return -1.0;
    };
    const double before = rowTop();
    const auto buttons = buttonsCalled("购买");
    // Several buttons are called "购买". The one whose top is nearest to the row's name belongs to
    // that row.
    const Rect button =
        std::ranges::min(buttons, {}, [&](const SeenButton& b) { return std::abs(b.area.y - before); }).area;
    // The press begins on the button itself, so moving away has to turn it into a scroll and
    // cancel the purchase.
    drag(button.centre(), button.centre() - Point{0, 150});
    wait(2s);
    EXPECT_LT(rowTop(), before - 100);
    EXPECT_FALSE(seesButton("115.png")) << "no quantity dialog";
    tapButton("购买");
    EXPECT_TRUE(seesButton("115.png")) << "a tap once the list has stopped buys";
}

TEST_F(ShopJourney, BuysAnItemInAQuantityAndFindsItInThePack) {
    enterShop();
    EXPECT_TRUE(sees("您是VIP 3,再充1000金币享受VIP 4"));
    EXPECT_TRUE(sees("价格: 120") && sees("特价") && sees("价格: 80"));
    EXPECT_TRUE(sees("培养契兽，提升它的···"));

    tapBeside("培养丹", "购买");
    // This and the next button bring the amount to 102, sent as 66 in hex. At 5 gold each it costs
    // 510 of the 8000.
    tapPlus();
    tapButton("115.png");
    tapButton("购买");
    EXPECT_THAT(sent(TYPE_VALUEADD, CMD_SHOP_BUY), ElementsAre(wire("00000002 00000066")));
    EXPECT_TRUE(sees("购买成功"));
    EXPECT_EQ(player().gold, 8000 - 102 * 5);

    tapButton("查看");
    EXPECT_EQ(screen(), "PackUIView");
    EXPECT_TRUE(sees("鎏金宝匣")) << "the pack opens on its props";
    navigator().back();
    EXPECT_TRUE(sees("培养丹"));
    EXPECT_THAT(sent(TYPE_VALUEADD, CMD_SHOP_LIST), SizeIs(1)) << "the lists are kept for the run";
}

TEST_F(ShopJourney, AGiftPackLeavesTheListOnlyWhenItWasBought) {
    // Too little for the "贵宾礼包" but enough for the "新手礼包", whose 60 gold leave 40. The first
    // request goes out too, and the refusal must keep that pack in the list.
    account().gold = 100;
    enterShop();
    tapText("礼包");
    tapBeside("贵宾礼包", "购买");
    EXPECT_TRUE(sees("镇山") && sees("啸林虎")) << "a creature's name takes two lines";
    tapButton("购买");
    EXPECT_TRUE(sees("金币不足"));
    EXPECT_FALSE(sees("啸林虎"));
    tapButton("关闭");

    tapBeside("新手礼包", "购买");
    tapButton("购买");
    EXPECT_THAT(sent(TYPE_VALUEADD, CMD_GIFT_BUY), ElementsAre(wire("00000067"), wire("00000065")));
    EXPECT_EQ(player().gold, 40);
    EXPECT_FALSE(sees("新手礼包"));
    EXPECT_TRUE(sees("贵宾礼包"));
}

TEST_F(ShopJourney, ALatePackPurchaseLeavesTheItemTabAlone) {
    enterShop();
    // Confirms pack 101 while the other tab is open. The items must stay on screen, but the pack
    // has to be gone from the kept list when its tab is opened.
    receive(TYPE_VALUEADD, CMD_GIFT_BUY, "00000065 01");
    EXPECT_TRUE(sees("培养丹"));
    EXPECT_FALSE(sees("成长礼包"));
    tapText("礼包");
    EXPECT_FALSE(sees("新手礼包"));
}

TEST_F(ShopJourney, EmptyListsOpenTheShopWithoutAskingAgain) {
    logIn();
    // Set only after the login, which needs its answers. From here on the replies are the ones
    // pushed by hand.
    server().faults().ignoreRequests = true;
    visit(Building::Shop);
    EXPECT_TRUE(seesButton("30.png")) << "a lost request must leave a way out";

    receive(TYPE_ACTION, CMD_ACTION_VIEW_VIP, "0000000b 00000000 00000000");
    receive(TYPE_VALUEADD, CMD_GIFT_LIST, "00000000");
    // The single offer costs nothing, so the gold held sets no limit on the amount. Plus must
    // leave it at one.
    receive(TYPE_VALUEADD, CMD_SHOP_LIST, "00000001 00000009 00000000 00000000 01f6 0003'丹' 01 0098e4a3 0000");
    EXPECT_TRUE(sees("您是VIP 11"));
    EXPECT_THAT(sent(TYPE_VALUEADD, CMD_SHOP_LIST), SizeIs(1));

    tapButton("购买");
    tapPlus();
    ShopItemRecord other;
    other.id = 77;
    other.name = "别的";
    // Handed to the dialog while it is open with another offer. The purchase below must still name
    // item 9 and not 77.
    BuyTip::getInstance().setData(other);
    EXPECT_FALSE(sees("别的")) << "an open dialog keeps its offer";
    tapButton("购买");
    EXPECT_THAT(sent(TYPE_VALUEADD, CMD_SHOP_BUY), ElementsAre(wire("00000009 00000001"))) << "a price of 0 buys one";

    receive(TYPE_VALUEADD, 9);
    EXPECT_FALSE(driver().waiting()) << "a reply that is not understood still ends the wait";
    tapButton("12.png");
    EXPECT_EQ(screen(), "ChongUIView");
    EXPECT_TRUE(seesButton("30.png") && seesButton("33.png")) << "the recharge screen too leaves a way out";
}

TEST_F(ShopJourney, RunningOutOfGoldLeadsToARechargeAndAHigherVipLevel) {
    account().gold = 0;
    enterShop();
    tapBeside("培养丹", "购买");
    tapButton("购买");
    EXPECT_TRUE(sees("您的金币不足,充值可获额外金币奖励！"));
    tapButton("充值");
    ASSERT_EQ(screen(), "ChongUIView");

    tapBeside("128  元", "购买");
    // The gold comes only after the order, the payment and the confirmation, so the notice is
    // waited for.
    waitUntil([] { return bool(sees("充值成功")); }, 3s);
    // The order number from the first answer has to come back in the confirmation, and the channel
    // gets the same one.
    EXPECT_THAT(paymentForms(), ElementsAre(ElementsAre(Pair("cmdType", "orderID"), Pair("serverid", "1")),
                                            ElementsAre(Pair("cmdType", "confirmUser"), Pair("orderid", "T000001"))));
    ASSERT_THAT(channel().payments, SizeIs(1));
    const ChannelPayment& paid = channel().payments[0];
    EXPECT_EQ(std::tie(paid.amount, paid.userId, paid.roleName, paid.roleLevel, paid.orderId),
              std::tuple(128.0, "10001", "岚山旅人", "45", "T000001"));
    // Each unit of money brings ten gold, 1280 for 128, and this offer adds 128 on top.
    EXPECT_EQ(player().gold, 1280 + 128);
    EXPECT_TRUE(sees("VIP 4"));

    tapButton("33.png");
    EXPECT_TRUE(sees("您是VIP 4,再充2720金币享受VIP 5"));
    tapButton("12.png");
    // One request with an empty body, not an absence of requests, although the screen was opened
    // twice.
    EXPECT_THAT(sent(TYPE_VALUEADD, CMD_VIEW_CHARGE), ElementsAre(IsEmpty())) << "the offers are kept for the run";
}

TEST_F(ShopJourney, APaymentThatDoesNotGoThroughBringsNoGold) {
    enterShop();
    tapButton("12.png");
    // Both outcomes stop after the order: the channel was called, but no "confirmUser" may follow.
    for (const auto status : {ChannelEvent::Status::Failed, ChannelEvent::Status::Cancelled}) {
        channel().paymentStatus = status;
        tapBeside("6  元", "购买");
        wait(1s);
        EXPECT_EQ(paymentForms().back().at("cmdType"), "orderID") << "nothing is confirmed";
    }
    EXPECT_THAT(channel().payments, SizeIs(2));
    EXPECT_EQ(player().gold, 8000);

    // Two offers, with the amounts 0 and 2147483647. Neither may lead to an order, so the forms
    // stay at the two from the loop above.
    receive(TYPE_VALUEADD, CMD_VIEW_CHARGE,
            "00 00 00000000 00000002 00000001 00000000 00000000 00000002 7fffffff 00000000");
    tapBeside("0  元", "购买");
    tapBeside("2147483647  元", "购买");
    EXPECT_THAT(paymentForms(), SizeIs(2)) << "an impossible amount is not ordered";
}

TEST_F(ShopJourney, TheFirstRechargeHasItsOfferAndItsChooser) {
    // An account without gold and without a VIP level is what gets the offer for the first
    // recharge.
    account().gold = account().vip = 0;
    enterShop();
    tapBeside("培养丹", "购买");
    tapButton("购买");
    EXPECT_TRUE(sees("100000") && sees("金币双倍") && sees("破风鹰") && sees("照影镜"));
    EXPECT_FALSE(sees("金币不足")) << "the offer takes the place of the plain dialog";
    tapButton("充值");
    EXPECT_TRUE(seesPicture("119.jpg"));
    EXPECT_FALSE(seesPicture("116.png"));

    // On this screen the button opens the chooser and does not pay yet; the payment starts with
    // "充30".
    tapBeside("30  元", "购买");
    EXPECT_THAT(channel().payments, IsEmpty());
    tapButton("充30");
    wait(1s);
    // 30 at ten gold each is 300, and the first recharge doubles it.
    EXPECT_EQ(player().gold, 600);
    tapButton("充1000");
    EXPECT_EQ(channel().payments.back().amount, 1000);
}

TEST_F(ShopJourney, MoreContentsAndGiftsThanPlaces) {
    // Writes a count in one byte and then an entry for each letter of `names`. The tail holds what
    // differs between the two messages: a pack's contents end with an amount, the gifts with
    // nothing.
    const auto entries = [](std::string_view names, std::string_view tail) {
        std::string list = fmt::format("{:02x}", names.size());
        for (const char name : names) list += fmt::format("01f6 0001'{}' 01 0098e4a3 {}", name, tail);
        return list;
    };
    enterShop();
    receive(TYPE_VALUEADD, CMD_GIFT_LIST,
            "00000001 00000009 00000000 00000005 01f6 0000 01 0098e4a3 0000" + entries("abcdefg", "00000001"));
    tapText("礼包");
    tapButton("购买");
    drag({320, 600}, {320, 400});
    EXPECT_TRUE(sees("g")) << "the seventh scrolls into view";
    tapButton("关闭");

    // Three gifts are sent for two places, so the third is left out and the first two still show.
    receive(TYPE_VALUEADD, CMD_VCOIN_TOP, "01" + entries("xyz", "") + "00000001");
    EXPECT_TRUE(sees("x") && sees("y") && !sees("z"));
}

TEST_F(ShopJourney, TheVipScreenFollowsThePush) {
    enterShop();
    tapButton("VIP特权查看");
    EXPECT_TRUE(sees("VIP 1") && sees("累计充值60金币即可享受"));
    // The highest level that a signed 32-bit number holds. The next level is shown as 2147483648,
    // so the sum has to be done in a wider type.
    receive(TYPE_ACTION, CMD_ACTION_VIEW_VIP_UPDATE, "7fffffff 00000000");
    EXPECT_TRUE(sees("您是VIP 2147483647,再充0金币享受VIP 2147483648"));
    tapButton("33.png");
    EXPECT_EQ(screen(), "WebShopUIView");
    tapButton("30.png");
    EXPECT_EQ(screen(), "HomeView");
}

}  // namespace
}  // namespace talvero
