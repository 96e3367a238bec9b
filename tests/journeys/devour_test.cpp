/*
 * Checks the screens on which a creature, an antique or a book devours others to gain experience.
 * Each test fills the devourer and food slots, looks at the preview the server returns and then
 * confirms, comparing the ids sent with the levels, costs and stored records that follow. Preview
 * and meal are separate requests, and a change to the food calls for a new preview. The creature
 * tests also cover the pill, which sets the share of experience taken over.
 */
#include "game/common/routes.h"
#include "game/common/top_bar.h"
#include "game/creatures/item_devour_view.h"
#include "support/creature_journey.h"

namespace talvero {
namespace {

using namespace CommandConfig;

class PetDevourJourney : public CreatureJourney {
protected:
    // The slots are tapped by position. The item screen further down has its own layout and its
    // own points.
    static constexpr Point kDevourerSlot{146, 472}, kFoodSlot{496, 472}, kPillSlot{496, 789};

    void openWithFox() {
        openLineUp();
        tap(slot(3));
        tapButton("吞噬");
    }
    // Needs the devourer to be chosen already, as it fills the food slot only.
    void feed(std::string_view name) {
        tap(kFoodSlot);
        choose(name);
    }
};

TEST_F(PetDevourJourney, TheBestPillIsUsedUnlessThePlayerSaysOtherwise) {
    openWithFox();
    EXPECT_TRUE(sees("使用高级吞噬丹获100%经验"));
    tap(kFoodSlot);
    EXPECT_FALSE(sees("灵尾狐") || sees("跳跳兔")) << "the devourer, and a locked creature";
    choose("墨玉熊");
    // The fields are the devourer, the food and the pill: 02 for the best pill, 01 for the junior
    // one and 00 for none.
    EXPECT_THAT(sent(TYPE_REFINE, CMD_VIEW_PET_EAT),
                testing::ElementsAreArray(std::vector(3, wire("00000002 00000003 02"))))
        << "the pill, the devourer and the food each ask for a preview";
    EXPECT_TRUE(sees("0 + 400 / 40") && sees("消耗银币 800") && seesPart("可继承"));

    tap(kPillSlot);
    choose("使用普通吞噬丹吞噬80%经验");
    // 80% of the 400 that the best pill gives. Silver is two for each point, so the cost falls
    // from 800 to 640.
    EXPECT_TRUE(sees("0 + 320 / 40"));
    const int silver = player().money;
    tapButton("吞噬");
    wait(3s);
    // The two taps together must lead to one meal, not two.
    tapButton("吞噬");
    EXPECT_THAT(sent(TYPE_REFINE, CMD_EAT_PET), testing::ElementsAre(wire("00000002 00000003 01")));
    // Of the 320 points the levels on the way use up 240, which leaves 80.
    EXPECT_TRUE(sees("lv4") && sees("80/160"));
    EXPECT_EQ(player().money, silver - 640);
    EXPECT_FALSE(packStore().pet(kPanda));

    feed("鼓腮蛙");
    EXPECT_EQ(lastSent(TYPE_REFINE, CMD_VIEW_PET_EAT), wire("00000002 00000004 00")) << "that was the last junior pill";
    EXPECT_FALSE(seesPart("可继承"));
    tap(kPillSlot);
    tapButton("购买");
    EXPECT_FALSE(seesButton("确认"));
    EXPECT_EQ(screen(), "WebShopUIView");
}

TEST_F(PetDevourJourney, GoingWithoutAPillOutlastsThePickerButNotTheVisit) {
    openWithFox();
    tap(kPillSlot);
    choose("不使用吞噬丹,吞噬50%经验");
    feed("鼓腮蛙");
    // The last field is 00: choosing the food must not bring the best pill back.
    EXPECT_EQ(lastSent(TYPE_REFINE, CMD_VIEW_PET_EAT), wire("00000002 00000004 00"));

    tapButton("30.png");
    // Id 0 opens the screen without a devourer, and the route names the pill, which replaces the
    // choice made on the visit before.
    openPetDevour(0, &homeView(), content::kJuniorPill);
    wait(0ms);
    EXPECT_TRUE(sees("使用初级吞噬丹获80%经验"));
    tap(kFoodSlot);
    tap(kDevourerSlot);
    choose("跳跳兔");
    tapButton("吞噬");
    EXPECT_THAT(sent(TYPE_REFINE, CMD_EAT_PET), testing::IsEmpty()) << "the food of the last visit is forgotten";
}

TEST_F(PetDevourJourney, FoodThatAPushTakesAwayIsNoChoice) {
    openWithFox();
    feed("墨玉熊");
    // The food vanishes on the server after it was chosen. The empty wait lets that push arrive
    // before the tap, which must then send nothing.
    server().session().removeCreature(kPanda);
    wait(0ms);
    tapButton("吞噬");
    EXPECT_THAT(sent(TYPE_REFINE, CMD_EAT_PET), testing::IsEmpty());
}

class ItemDevourJourney : public CreatureJourney {
protected:
    static constexpr Point kDevourerSlot{319, 447}, kFoodSlot{100, 447};

    void openWithLantern() {
        openLineUp();
        tap(kAntiqueFrame);
        tapButton("吞噬");
    }
    void autoAdd(std::string_view filter) {
        tapButton("自动添加");
        tapButton(filter);
    }
};

TEST_F(ItemDevourJourney, FoodChosenByHandGoesInListOrder) {
    openWithLantern();
    tap(kFoodSlot);
    EXPECT_FALSE(sees("引魂灯"));
    tick("猎户短弓");
    choose("玄铁盾");
    // The fields are the devourer, the number of items and their ids.
    EXPECT_THAT(sent(TYPE_REFINE, CMD_VIEW_ANTIQUE_EAT), testing::ElementsAre(wire("00000014 02 00000013 00000011")));
    EXPECT_TRUE(sees("→  lv3") && sees("0 + 240 / 50") && sees("消耗银币 480"));

    tapButton("吞噬");
    wait(3s);
    tapButton("吞噬");
    EXPECT_THAT(sent(TYPE_REFINE, CMD_EAT_ANTIQUE), testing::ElementsAre(wire("00000014 02 00000013 00000011")));
    // 240 points pay for two levels, 50 + 100, and the remaining 90 count towards the next 150.
    EXPECT_TRUE(sees("lv3") && sees("90/150"));
    EXPECT_FALSE(seesPicture("icon/606.jpg"));
    // The stored record has to agree with the screen, or other views would show the old level.
    const ItemRecord& lantern = *packStore().item(kLantern);
    EXPECT_EQ(std::tie(lantern.level, lantern.exp, lantern.upExp, lantern.depict),
              std::tuple(3, "90", "150", "武力+56"));
}

TEST_F(ItemDevourJourney, TheStarFilterTakesEssencesFirstAndAtMostSix) {
    // The locked bow must stay out of the meal. The items added here give more candidates than
    // fit, so the limit of six can be seen at work.
    owner().item(kBow)->locked = true;
    for (int id = 0x21; id <= 0x25; ++id) owner().items.push_back({id, 20000104});
    owner().items.push_back({0x30, content::kAntiqueEssence});
    owner().items.push_back({0x31, 20000111});
    openWithLantern();
    autoAdd("2星以下");
    // The essence has a high id, 30, yet comes first; then the others follow and 25 finds no room.
    EXPECT_EQ(lastSent(TYPE_REFINE, CMD_VIEW_ANTIQUE_EAT),
              wire("00000014 06 00000030 00000012 00000021 00000022 00000023 00000024"));

    // One of the chosen items disappears. The meal shrinks to five and is not filled up with 25,
    // and the tap asks for a preview instead of eating.
    server().session().removeItem(0x30);
    wait(0ms);
    tapButton("吞噬");
    EXPECT_EQ(lastSent(TYPE_REFINE, CMD_VIEW_ANTIQUE_EAT),
              wire("00000014 05 00000012 00000021 00000022 00000023 00000024"))
        << "a changed meal is previewed again";

    // Nothing fits this filter, so the old choice is cleared along with its cost, and a tap on an
    // empty meal sends nothing.
    autoAdd("1星以下");
    EXPECT_TRUE(sees("0 / 50"));
    EXPECT_FALSE(seesPart("消耗银币"));
    tapButton("吞噬");
    EXPECT_THAT(sent(TYPE_REFINE, CMD_EAT_ANTIQUE), testing::IsEmpty());
}

TEST_F(ItemDevourJourney, ABookIsChosenFirstAndGrowsEvenAfterItsScreenHasGone) {
    owner().items.push_back({0x21, 30000102});
    logIn();
    // With no book chosen, the food slot and the filter lead to no request; the check at the end
    // finds a single preview.
    openItemDevour(GameConfig::TYPE_BOOK, 0, &homeView());
    tap(kFoodSlot);
    autoAdd("3星以下");
    tapButton("214.png");
    EXPECT_TRUE(seesPart("古籍吞噬其他古籍"));
    tapButton("关闭");
    tap(kDevourerSlot);
    choose("强身诀");

    OldBookUIView& view = OldBookUIView::getInstance();
    PetUIView& list = PetUIView::getInstance();
    EXPECT_FALSE(view.guideTunShiBtn());
    // The order is essential: && runs from left to right, and each step opens or fills what the
    // next one needs. The devour step is refused before this chain and accepted at its end.
    EXPECT_TRUE(view.guideTunShiGuWu() && list.guideCheckBox() && list.guideOkBtn() && view.guideTunShiBtn());
    // Leaves at once, so the reply arrives with the screen gone. It must still raise the stored
    // book to level 2 and take the overlay down.
    navigator().back();
    wait(0ms);
    EXPECT_THAT(sent(TYPE_REFINE, CMD_VIEW_BOOK_EAT), testing::ElementsAre(wire("00000015 01 00000021")));
    EXPECT_THAT(sent(TYPE_REFINE, CMD_EAT_BOOK), testing::ElementsAre(wire("00000015 01 00000021")));
    EXPECT_EQ(packStore().item(kManual)->level, 2);
    EXPECT_FALSE(driver().waiting());
}

}  // namespace
}  // namespace talvero
