/*
 * Checks pop-ups, prompts and small widgets on a bare stage, without a client or a server. The
 * tests tap at real positions and then survey the stage for its texts, buttons and pictures, so
 * layout and hit testing are covered along with the logic. The pop-up controls are singletons,
 * reached through `getInstance`, and several tests stack pop-ups to see which of them takes a tap.
 * Tests that depend on time move it on with `wait`.
 */
#include "drive/survey.h"
#include "support/bare_stage.h"
#include "widgets/counters.h"
#include "widgets/description_text.h"
#include "widgets/item_icon.h"
#include "widgets/progress_bar.h"
#include "widgets/prompts.h"
#include "widgets/quantity_dialog.h"
#include "widgets/tip_control.h"
#include "widgets/top_ui.h"

namespace talvero {
namespace {

using testing::ElementsAre;

class Widgets : public BareStage {
protected:
    static std::vector<std::string> texts() {
        std::vector<std::string> all;
        for (const SeenText& seen : Survey::take().texts) all.push_back(seen.text);
        return all;
    }
    // Waits first so that the object has its final place. The object must outlive that wait.
    static void tapOn(const DisplayObject& object) {
        wait();
        tap(object.stageBounds().centre());
    }
    // A mask covers even the corner, where otherwise only the stage itself is hit. No test may
    // place a widget there.
    static bool masked() { return &stage().objectAt({1, 1}) != &stage(); }
};

// Only the second dialog's texts and its command 2 remain; nothing of the first may show or
// report.
TEST_F(Widgets, ASecondDialogReplacesTheFirstWhole) {
    std::vector<int> commands;
    ui().hold(
        TopUIControl::getInstance().commanded.connect([&](int command, const auto&) { commands.push_back(command); }));
    showDialog({.desp = "便宜", .leftBtnText = "买", .leftCommon = 1});
    const TopUI& second = showDialog({.desp = "昂贵", .leftBtnText = "购买", .leftCommon = 2});
    wait();
    EXPECT_THAT(texts(), ElementsAre("昂贵", "购买"));
    tapOn(*second.leftBtn);
    EXPECT_THAT(commands, ElementsAre(2));
    EXPECT_FALSE(masked());
}

// The handler opens the second dialog while the first is still handling its press, and the closing
// of the first must not take the new one along.
TEST_F(Widgets, ADialogOpenedByAButtonSurvivesThatPress) {
    tapOn(*showDialog({.leftBtnText = "继续", .leftCHandler = [] { shuoTip("第二个"); }}).leftBtn);
    EXPECT_THAT(texts(), ElementsAre("第二个\n", "关闭"));
    EXPECT_TRUE(masked());
}

TEST_F(Widgets, ThePairSharesOneMaskAndSlotThreeOutlivesIt) {
    TopUIControl& control = TopUIControl::getInstance();
    const Action confirm = [&] { control.initWithTop3({.leftBtnText = "三", .posy = 0}); };
    control.init({.leftBtnText = "一", .posy = 470}, Dialog{.leftBtnText = "二", .leftCHandler = confirm, .posy = 160});
    // Closes only the second of the pair, whose handler fills slot three. Closing the first then
    // leaves slot three alone.
    tapOn(*control.getTop2()->leftBtn);
    EXPECT_THAT(texts(), ElementsAre("一", "三"));
    tapOn(*control.getTop1()->leftBtn);
    EXPECT_THAT(texts(), ElementsAre("三"));
}

TEST_F(Widgets, TheMaskLiesUnderTheTopmostPopupUntilTheLastOneCloses) {
    TipControl& tip = TipControl::getInstance();
    ItemRecord unknownKind;
    unknownKind.mainType = 77;
    unknownKind.imageID = -1;
    tip.show(unknownKind);
    const TopUI& dialog = showDialog({.leftBtnText = "好", .posy = 0});
    // The dialog's mask lies over the tip, so this tap must not reach its button. The same tap
    // works below, once the dialog has closed and the mask has moved under the tip.
    tapOn(*tip.closeBtn);
    EXPECT_TRUE(tip.isOpen());
    tapOn(*dialog.leftBtn);
    EXPECT_TRUE(masked());
    tapOn(*tip.closeBtn);
    EXPECT_FALSE(masked());
}

// If 200 line breaks pushed the button off the screen, the tap would miss it and the mask would
// stay.
TEST_F(Widgets, AnEndlessTextLeavesTheButtonOnTheScreen) {
    tapOn(*showDialog({.desp = std::string(200, '\n') + "尾", .leftBtnText = "好"}).leftBtn);
    EXPECT_FALSE(masked());
}

TEST_F(Widgets, PromptsComeOneAfterTheOther) {
    for (const char* text : {"一", "二"}) prompt(text);
    EXPECT_THAT(texts(), ElementsAre("一"));
    wait(1500ms);
    EXPECT_THAT(texts(), ElementsAre("二"));
    // Prompts change every 1500 ms. The third is asked for at 2950 ms, when the second has already
    // vanished, yet it shows only at the tick at 3000 ms.
    wait(1450ms);
    prompt("三");
    EXPECT_THAT(texts(), ElementsAre()) << "it waits for the queue's last tick";
    wait(50ms);
    EXPECT_THAT(texts(), ElementsAre("三"));
}

TEST_F(Widgets, AnAnnouncementWaitsUntilTheLastOneHasLeft) {
    GTextField& line = ui().label("", F3);
    SystemAnouncement::getInstance().attach(line);
    for (const char* text : {"一", "二"}) SystemAnouncement::getInstance().addOneMessage(text);
    // After 13 s the first text stands at x = -10, still on its way out to the left. The second
    // takes over within the next second.
    wait(13s);
    EXPECT_EQ(std::pair(line.text(), line.x()), std::pair(std::string("一"), -10.0));
    wait(1s);
    EXPECT_EQ(line.text(), "二");
}

TEST_F(Widgets, TabsReportOnlyAChange) {
    std::vector<int> picked;
    const GTabButton& tabs = ui().tabs("18.png", F15, "商城,礼包", 0, [&](int tab) { picked.push_back(tab); });
    wait();
    // The taps hit tabs 0, 1, 1 and 0. Tab 0 is chosen from the start, so only the second and the
    // fourth tap change anything.
    for (const double share : {0.2, 0.7, 0.9, 0.2}) tap({tabs.width() * share, 20});
    EXPECT_THAT(picked, ElementsAre(1, 0));
}

TEST_F(Widgets, ABarCountsUpAcrossALevel) {
    GProgressBar& bar = ui().add<GProgressBar>();
    // Counts from 10 towards 130 across a level of 100. What lies beyond it, 130 - 100 = 30, ends
    // up shown against the next level's 200.
    bar.setPerProcessBar(10, 130, 100, 200, 30);
    wait(400ms);
    EXPECT_EQ(bar.barText.text(), "68/100");
    wait(600ms);
    EXPECT_EQ(std::tuple(bar.barText.text(), bar.barText.alpha(), bar.barText.format()), std::tuple("30/200", 1, F4));
    // A negative start, a target beyond any integer type and levels of size 0 must still give a
    // readable text.
    bar.setPerProcessBar(-5, 1e300, 0, 0, 0);
    wait(80ms);
    EXPECT_EQ(bar.barText.text(), "0/0");
}

TEST_F(Widgets, DescriptionsBreakAtMarksAndAfterTheGlyphThatCrosses) {
    // The leading `$` leaves no empty row. `#` keeps 五 on the row of 四, and each later `$` starts
    // a row 30 lower.
    ui().add<ShuoMingTip>("$一二三$四#五$六七$八", 60);
    wait();
    EXPECT_THAT(texts(), ElementsAre("一二三", "四", "五", "六七", "八"));
    std::vector<Point> places;
    for (const SeenText& seen : Survey::take().texts) places.push_back(seen.area.origin());
    EXPECT_THAT(places, ElementsAre(Point{0, 0}, Point{0, 30}, Point{50, 30}, Point{0, 60}, Point{0, 90}));
}

TEST_F(Widgets, CountersTakeAnyNumber) {
    EXPECT_EQ(ui().add<DigitNumber>(-10).width(), 27);
    EXPECT_EQ(ui().add<CareerLogo>(6).count(), 2);
    EXPECT_EQ(ui().add<CareerLogo>(9).count(), 0);

    int rang = 0;
    const CountdownLabel& countdown = ui().add<CountdownLabel>(F9).start(2, [&] { ++rang; });
    // Three seconds more than the countdown needs, to show that it stops at zero and rings only
    // once.
    wait(5s);
    EXPECT_EQ(std::pair(countdown.text(), rang), std::pair(std::string("00:00:00"), 1));
}

TEST_F(Widgets, AnIconFramesOnlyTheQualitiesThatThereAre) {
    for (const auto& [quality, framed] : {std::pair{1, true}, {7, true}, {0, false}, {8, false}, {-1, false}}) {
        const ItemIcon& icon = ui().add<ItemIcon>(-1, quality);
        // The frame is the icon's last child. It is there for every quality, but has a picture
        // only from 1 to 7.
        EXPECT_EQ(bool(static_cast<const GBitmap*>(icon.children().back())->picture()), framed) << quality;
    }
}

TEST_F(Widgets, PlusStopsAtTheMostAndTheHundredDoesNot) {
    const QuantityStepper& stepper = ui().add<QuantityStepper>(QuantityDialog::affordable(250, 100));
    wait();
    const std::vector<SeenButton> buttons = Survey::take().buttons;
    // In the order in which the survey lists the buttons.
    enum { kHundred, kMinus, kPlus };
    // 250 / 100 allows 2, where plus stops. The hundred goes past that to 102, and plus must then
    // leave the count alone instead of pulling it back to 2.
    for (const auto& [button, count] :
         {std::pair{kMinus, 1}, {kPlus, 2}, {kPlus, 2}, {kHundred, 102}, {kPlus, 102}, {kMinus, 101}}) {
        tap(buttons[button].area.centre());
        EXPECT_EQ(stepper.count(), count);
    }
}

}  // namespace
}  // namespace talvero
