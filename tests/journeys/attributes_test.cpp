/*
 * Follows the sheet of a creature and the picker of its equipment through locking, wearing and
 * replacing. The tests tap through the client, then compare the screen, the requests and the
 * client's pack store. Changes are keyed by id, and the sheet redraws from the store when a reply
 * alters it, so several tests feed replies by hand.
 */
#include "game/common/routes.h"
#include "support/creature_journey.h"

namespace talvero {
namespace {

using namespace CommandConfig;

class AttributesJourney : public CreatureJourney {
protected:
    static constexpr Point kAntiqueSlot{122, 453};

    void openFox() {
        openLineUp();
        tap(slot(3));
        tapButton("详情");
    }
};

TEST_F(AttributesJourney, ALockReplyGoesToTheCreatureThatItNames) {
    openFox();
    EXPECT_TRUE(sees("赤焰 · 灵尾狐") && sees("0 / 40") && sees("法术"));
    tapButton("锁定");
    EXPECT_EQ(lastSent(TYPE_PET, PET_UNLOCK), wire("00000002"));
    EXPECT_TRUE(packStore().pet(kFox)->isInLock);

    // The reply names creature 5 while the fox is on show, so the button must go on offering to
    // unlock the fox.
    receive(TYPE_PET, PET_UNLOCK, "00000005 00");
    EXPECT_FALSE(packStore().pet(kRabbit)->isInLock);
    EXPECT_TRUE(seesButton("解锁"));

    drag({320, 840}, {320, 300});
    drag({320, 840}, {320, 300});
    wait(2s);
    EXPECT_TRUE(seesPart("同气连枝: 拥有") && sees("契兽介绍"));
}

TEST_F(AttributesJourney, OnlyAnOwnedCreatureOffersActions) {
    openLineUp();
    tapButton("详情");
    EXPECT_TRUE(seesButton("培养"));
    EXPECT_FALSE(seesButton("吞噬") || seesButton("锁定"));

    showPetOfCode(content::findCreature(133)->cardCode());
    wait(0ms);
    EXPECT_TRUE(sees("行雨 · 苍龙"));
    EXPECT_FALSE(seesButton("培养") || sees("古籍"));
}

TEST_F(AttributesJourney, ARecordIsShownAsGivenUntilTheStoreChanges) {
    logIn();
    openAttributeView({.gameID = kFox, .name = "图鉴所载", .imageID = 110}, &homeView());
    wait(0ms);
    // The name comes from the record passed in. The lock reply then changes the store, and the
    // sheet takes the stored name.
    EXPECT_TRUE(sees("图鉴所载"));
    tapButton("锁定");
    EXPECT_TRUE(sees("赤焰 · 灵尾狐") && seesButton("解锁"));
}

TEST_F(AttributesJourney, ThePackStillClosesToTheHomeScreenAfterACultivation) {
    logIn();
    tapButton("54.png");
    tap({100, 410});
    ASSERT_EQ(screen(), "AttributeView");
    tapButton("培养");
    tapButton("30.png");
    EXPECT_EQ(screen(), "AttributeView");
    tapButton("33.png");
    tapButton("30.png");
    EXPECT_EQ(screen(), "HomeView");
}

TEST_F(AttributesJourney, APickersPortraitOpensTheSheetWithoutActions) {
    openLineUp();
    tap(slot(0));
    tap({100, 350});
    tap(kAntiqueSlot);
    // From the picker, the antique slot opens a description instead of the choice of equipment.
    EXPECT_EQ(screen(), "AttributeTip");
    EXPECT_TRUE(sees("竹海 · 墨玉熊"));
    tapButton("关闭");
    tapButton("确认");
    EXPECT_EQ(owner().creature(kPanda)->slot, 0);
}

TEST_F(AttributesJourney, TakingAnAntiqueFromANamesakeLeavesTheOthersAlone) {
    // Two creatures share one name, which also contains markup characters, and wear different
    // antiques. The name must appear as plain text, and only the id can tell the wearers apart.
    for (const auto& [id, antique] : {std::pair{kPanda, kShield}, {kFrog, kBell}}) {
        owner().creature(id)->name = "<b>·双生";
        owner().creature(id)->antiqueId = antique;
    }
    openFox();
    tap(kAntiqueSlot);
    tapButton("确认");
    EXPECT_EQ(screen(), "ReplaceUIView") << "nothing new is chosen";
    EXPECT_FALSE(sees("强身诀")) << "a book";

    tick("玄铁盾");
    EXPECT_TRUE(seesPart("该物品已被   <b> · 双生"));
    tapButton("卸载");
    EXPECT_EQ(lastSent(TYPE_PET, PET_UNLOAD), wire("00000003 00000013"));
    // The shield was taken from creature 3; the namesake keeps its bell.
    EXPECT_TRUE(packStore().item(kBell)->isWorn());

    // Choosing the shield after this replaces the bow, so a single request goes out.
    tick("猎户短弓");
    choose("玄铁盾");
    EXPECT_THAT(sent(TYPE_PET, PET_EQUIP), testing::ElementsAre(wire("00000002 00000013")));
    ASSERT_EQ(screen(), "AttributeView");
    EXPECT_TRUE(seesPicture("icon/606.jpg"));
    EXPECT_EQ(packStore().item(kShield)->equiperName, "灵尾狐");
}

TEST_F(AttributesJourney, TheRepliesAloneChangeWhatACreatureWears) {
    openLineUp();
    // With the sandbox silent, the tap alone leaves the antique on; the replies fed below make the
    // change.
    server().faults().ignoreRequests = true;
    tap(kAntiqueFrame);
    tapButton("卸下");
    EXPECT_EQ(lastSent(TYPE_PET, PET_UNLOAD), wire("00000001 00000014"));
    receive(TYPE_PET, PET_UNLOAD, "00000014 0000");
    EXPECT_FALSE(seesButton("关闭") || seesPicture("icon/607.jpg") || driver().waiting());

    tap(kBookFrame);
    choose("强身诀");
    receive(TYPE_PET, PET_EQUIP, "00000015 0008'主·角'");
    EXPECT_EQ(screen(), "TeamView");
    EXPECT_TRUE(seesPicture("icon/701.jpg"));
}

TEST_F(AttributesJourney, ReplacingAWornAntiqueFreesIt) {
    openLineUp();
    tap(kAntiqueFrame);
    tapButton("替换");
    tick("醒神铃");
    // choose() taps the entry that is already ticked, which clears it, so the confirmation finds
    // nothing to put on.
    choose("醒神铃");
    EXPECT_EQ(screen(), "ReplaceUIView") << "the second tap withdrew the choice";
    choose("醒神铃");
    EXPECT_TRUE(seesPicture("icon/603.jpg"));
    EXPECT_FALSE(packStore().item(kLantern)->isWorn());
}

}  // namespace
}  // namespace talvero
