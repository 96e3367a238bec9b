/*
 * Plays the line-up editor, its creature picker and the view of another player's team. Dragging a
 * creature changes the order on the client, and it is sent when the editor is left by its own
 * button; filling, replacing and removing are sent at once. The tests compare those messages, the
 * count and power on screen, and the state of the sandbox player. The last test checks the
 * pictures shown for art that no pack holds.
 */
#include <fmt/format.h>

#include "core/load_manager.h"
#include "game/common/routes.h"
#include "game/creatures/team_picker.h"
#include "game/creatures/team_view.h"
#include "support/creature_journey.h"

namespace talvero {
namespace {

using namespace CommandConfig;

class LineUpJourney : public CreatureJourney {
protected:
    // A line-up is six 32-bit numbers, one for each slot from 0 to 5: the creature's number, or 0
    // for an empty slot.
    std::vector<Bytes> lineUpsSent() { return sent(TYPE_PET, PET_TEAM_CHANGE); }
    // Reads the power anew at each call, so call it after the change whose result is to be
    // checked.
    std::string powerLine() { return fmt::format("团队战斗力 {}", owner().power()); }
};

TEST_F(LineUpJourney, MovesWaitForTheScreensOwnWayOut) {
    openLineUp();
    EXPECT_TRUE(sees("2/6"));
    drag(slot(3), slot(0));
    drag(slot(0), slot(3));
    drag(slot(3), {126, 501});  // between the two rows
    tapButton("30.png");
    EXPECT_THAT(lineUpsSent(), testing::IsEmpty());

    tapButton("73.png");
    drag(slot(3), slot(1));
    drag(slot(3), {slot(5).x, 900});  // the finger leaves the portrait at the bottom of its bounds
    // Since the swap, slot 1 holds creature 2. The main creature would not do here, as it is
    // refused 吞噬.
    tap(slot(1));
    tapButton("吞噬");
    tapButton("30.png");
    ASSERT_EQ(screen(), "HomeView");
    EXPECT_THAT(lineUpsSent(), testing::IsEmpty());

    tapButton("73.png");
    tapButton("33.png");
    // The line-up began as 0 1 0 2 0 0. The swap made it 0 2 0 1 0 0, and the second drag put
    // creature 1 into slot 4. Both moves outlived the detour through the other screen and were
    // unsent until now.
    EXPECT_THAT(lineUpsSent(), testing::ElementsAre(wire("00000000 00000002 00000000 00000000 00000001 00000000")));
    EXPECT_EQ(packStore().pet(kHero)->isInTeam, 4);
    EXPECT_TRUE(seesButton("73.png"));
    EXPECT_TRUE(seesButton("55.png")) << "home shows its options button";
}

TEST_F(LineUpJourney, FillingReplacingAndRemovingAreSentAtOnce) {
    openLineUp();
    tap(slot(4));
    ASSERT_EQ(screen(), "QiShouPackView");
    EXPECT_FALSE(sees("灵尾狐")) << "it is fielded already";
    // Nothing is tapped in the picker first, so this takes the creature it has already selected,
    // number 3.
    tapButton("确认");
    EXPECT_EQ(lastSent(TYPE_PET, PET_TEAM_CHANGE), wire("00000000 00000001 00000000 00000002 00000003 00000000"));
    EXPECT_TRUE(sees("3/6"));
    EXPECT_TRUE(sees(powerLine()));

    tap(slot(3));
    tapButton("替换");
    choose("鼓腮蛙");
    EXPECT_EQ(lastSent(TYPE_PET, PET_TEAM_CHANGE), wire("00000000 00000001 00000000 00000004 00000003 00000000"));
    EXPECT_TRUE(sees("荷塘 · 鼓腮蛙"));

    tapButton("卸下");
    EXPECT_EQ(lastSent(TYPE_PET, PET_TEAM_CHANGE), wire("00000000 00000001 00000000 00000000 00000003 00000000"));
    EXPECT_TRUE(sees("2/6"));
    EXPECT_TRUE(sees(powerLine()));
    EXPECT_FALSE(packStore().pet(kFrog)->getIsInTeam());

    // No slot is tapped after the removal: the selection has gone back to the main creature, which
    // refuses all three actions.
    for (const std::string action : {"吞噬", "替换", "卸下"}) {
        tapButton(action);
        EXPECT_TRUE(sees("主契兽不可" + action));
        wait(4s);
    }
    tapButton("30.png");
    EXPECT_EQ(lineUpsSent().size(), 3u);
}

TEST_F(LineUpJourney, AFullLineUpTakesNoMoreAndASlotOutOfRangeIsNotPlaced) {
    owner().level = 3;
    owner().creature(kPanda)->slot = 5;
    // Slots run from 0 to 5, so 6 is out of range. The rabbit is not counted, and the line-up
    // shows 3/3, full for level 3.
    owner().creature(kRabbit)->slot = 6;
    openLineUp();
    EXPECT_TRUE(sees("3/3"));
    tap(slot(0));
    tapButton("确认");
    EXPECT_TRUE(seesPart("阅历等级不足，无法上阵更多契兽。"));
    EXPECT_THAT(lineUpsSent(), testing::IsEmpty());
}

TEST_F(LineUpJourney, ACreatureThatAPushTakesAwayLeavesItsSlotEmpty) {
    openLineUp();
    tap(slot(3));
    receive(TYPE_PACK, PET_PACKAGE_UPDATE, "02 00000002");
    EXPECT_TRUE(sees("1/6"));
    tap(slot(4));
    tapButton("确认");
    EXPECT_THAT(lineUpsSent(), testing::ElementsAre(wire("00000000 00000001 00000000 00000000 00000003 00000000")));
}

TEST_F(LineUpJourney, TheTutorialHooksFillTheMiddleOfTheBottomRow) {
    TeamView& editor = TeamView::getInstance();
    EXPECT_FALSE(editor.guideJiaBtn() || editor.guideSelectPet() || editor.guideCloseBtn());
    openLineUp();
    tap(slot(3));
    // The order matters: open the picker, confirm in it, then select the new creature. The &&
    // stops at the first hook that returns false.
    EXPECT_TRUE(editor.guideJiaBtn() && team::QiShouPackView::getInstance().guideOkBtn() && editor.guideSelectPet());
    EXPECT_FALSE(sees("赤焰 · 灵尾狐"));
    EXPECT_TRUE(editor.guideJiaBtn());
    EXPECT_EQ(screen(), "TeamView") << "the \"+\" of a filled slot fills nothing";
    EXPECT_TRUE(editor.guideCloseBtn());
    wait(0ms);
    EXPECT_EQ(screen(), "HomeView");
    EXPECT_EQ(owner().creature(kPanda)->slot, 4);
}

TEST_F(LineUpJourney, AnotherPlayersLineUp) {
    const sandbox::Player& rival = server().world().others.front();
    const std::string antique = fmt::format("icon/{}.jpg", rival.items.front().kind().image);
    logIn();
    showOpponentLineUp("101");
    waitForScreen("OtherTeamView");
    EXPECT_EQ(lastSent(TYPE_PVP, PVP_PLAYERINFO), wire("0003'101'"));
    EXPECT_TRUE(sees(fmt::format("团队战斗力 {}", rival.power())));
    EXPECT_TRUE(seesPart(content::findCreature(rival.lineUp().front()->image)->name));

    tap(slot(1));
    EXPECT_TRUE(sees(rival.name) && seesPicture(antique));
    tap(slot(5));
    EXPECT_FALSE(sees(rival.name) || seesPicture(antique));
    tapButton("33.png");
    EXPECT_EQ(screen(), "HomeView");
}

TEST_F(LineUpJourney, WhatNoPackHasStandsInPaintedAndAtItsFamilysSize) {
    owner().creature(kFox)->image = 9999;
    server().world().buildingPictures[5] = 99;
    const auto expectPaintedStandIn = [](const std::string& url, const std::string& standIn, Size size) {
        Picture shown, painted;
        // The answer has to come within this call, as no time passes before the check. A url that
        // is not loaded yet leaves the picture empty.
        const Connection answered =
            LoadManager::getInstance().addLoadFile(url, [&](const LoadFile& file) { shown = file.picture; });
        ASSERT_TRUE(shown) << url << " has not been asked for";
        painted = parseResource(standIn, [=] { return platform().files.readBuiltIn(standIn); }).value().picture;
        EXPECT_EQ(shown.size(), size) << url;
        EXPECT_TRUE(shown.pixels().data == painted.pixels().data) << url;
    };
    logIn();
    expectPaintedStandIn("ui/game/mbtn/b99.bpng", "ui/game/mbtn/standin.bpng", {150, 170});
    tapButton("73.png");
    expectPaintedStandIn("role/c9999.bpng", "role/standin.bpng", {240, 250});
    EXPECT_THAT(driver().takeWarnings(),
                testing::UnorderedElementsAre("IO错误：   ui/game/mbtn/b99.bpng", "IO错误：   role/c9999.bpng"));
}

}  // namespace
}  // namespace talvero
