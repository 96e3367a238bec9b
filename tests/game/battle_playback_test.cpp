/*
 * Steps recorded fights through the battle screen tick by tick and checks what stands in the scene
 * at each point. play() builds a record from a few actions, launches it and returns once the start
 * banner has closed, so the tick counts that follow start from that moment. The tests then advance
 * the clock with wait() or ticksUntil() and read positions, scales and numbers from the display
 * tree. The banners, the splash and single effects are also driven without a fight.
 */
#include <fmt/format.h>

#include "core/frames.h"
#include "core/util.h"
#include "drive/survey.h"
#include "game/battle/banners.h"
#include "game/battle/battle_field.h"
#include "game/battle/effect_manager.h"
#include "game/battle/fight_launcher.h"
#include "game/battle/shock_screen.h"
#include "support/bare_stage.h"
#include "widgets/counters.h"

namespace talvero {
namespace {

using testing::Contains;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pointwise;

constexpr Millis kTick = Scene::kFrame;
constexpr Point kSkip{560, 920};
constexpr int kDust = 1, kBolt = 6, kBurn = 401, kChill = 403;

// Walks the tree depth first, the root before its children, so matches come in child order. The
// cast also accepts derived types. The pointers own nothing, so collect them afresh once the scene
// has moved on.
template <class T>
std::vector<T*> allOf(DisplayObject& root = Scene::getInstance().root) {
    std::vector<T*> found;
    if (auto* match = dynamic_cast<T*>(&root)) found.push_back(match);
    if (auto* container = dynamic_cast<DisplayContainer*>(&root)) {
        for (DisplayObject* child : container->children()) std::ranges::copy(allOf<T>(*child), back_inserter(found));
    }
    return found;
}

/// By the player's figure in slot 1.
BattleAction action(std::vector<int> targets, std::vector<int> lifeLost, int projectile = kNoEffect) {
    // The two target lists pair up by index: the loss at one place belongs to the slot at the same
    // place. A shorter second list leaves targets without an entry.
    return {.curCounts = 2,
            .posNum = 1,
            .fighterGroupType = 1,
            .attackFarMagicID = projectile,
            .attackTargetPosNum = std::move(targets),
            .attackTargetMissLife = std::move(lifeLost)};
}

BattleAction ultimate(BattleAction plain) {
    plain.isSkillXP = 1;
    plain.attackMagicID = kDust;
    return plain;
}

class Playback : public BareStage {
protected:
    /// One figure against three, until the start banner has left.
    void play(std::vector<BattleAction> actions, bool skippable = false) {
        BattleRecord record{.actions = std::move(actions)};
        // The group and position that action() sets look up this entry. Foes stand in slots 0, 1
        // and 5, so targets such as 3, 4 and 9 name empty slots.
        record.own[1] = {1, 101, 100, 100};
        record.other[0] = record.other[1] = {2, 201, 100, 100};
        record.other[5] = {3, 209, 100, 0, 3};
        launchFight(std::move(record), {.isDuplicate = FightKind::Story, .mapID = 1, .isBreakFight = skippable});
        ticksUntil([] { return !FightStartUI::getInstance().isOpen(); });
    }

    // Tests the condition before waiting, so one that already holds gives 0. The limit of 1000
    // ticks turns an endless wait into a failed expectation. The condition runs once more after
    // the loop and must have no side effects.
    static int ticksUntil(const std::function<bool()>& done) {
        int ticks = 0;
        for (; !done() && ticks < 1000; ++ticks) wait(kTick);
        EXPECT_TRUE(done());
        return ticks;
    }
    static BattleField& field() { return *allOf<BattleField>().at(0); }
    static CardRole& hero() { return *field().findCarRoleByPos(1, 1); }
    static CardRole& foe(int slot) { return *field().findCarRoleByPos(2, slot); }
    static bool splashing() { return FightSuccsessfullUI::getInstance().isOpen(); }
    static bool dimmed() {
        return std::ranges::count(allOf<Bitmap>(field()), Frames::getMaskData(), &Bitmap::picture) > 0;
    }
    static std::vector<int> numbers() {
        std::vector<int> values;
        for (const DigitNumber* number : allOf<DigitNumber>()) values.push_back(number->value());
        return values;
    }
    static const std::vector<DisplayObject*>& running() { return Scene::layer(LAYER_EFFECT).children(); }
};

TEST_F(Playback, AMeleeRunHitsOnArrivalAndComesHomeWithGhosts) {
    play({action({0}, {150})});
    // Counted before the run, so that the ghosts show as a difference: five more at the hit, none
    // once the figure is home.
    const std::size_t pictures = allOf<GBitmap>(field()).size();
    ticksUntil([] { return !numbers().empty(); });
    EXPECT_EQ(hero().position(), foe(0).position());
    EXPECT_EQ(field().children().back(), &hero());
    EXPECT_EQ(allOf<GBitmap>(field()).size(), pictures + 5);

    EXPECT_EQ(ticksUntil(splashing), 12 + 24) << "twelve ticks of shaking, and the pause";
    EXPECT_EQ(hero().position(), hero().home());
    EXPECT_EQ(allOf<GBitmap>(field()).size(), pictures);
    // The loss of 150 exceeds the 100 life of slot 0, so that figure fades out; slot 1 was no
    // target and stays opaque.
    wait(15 * kTick);
    EXPECT_EQ(foe(0).alpha(), 0) << "the fade finishes under the splash";
    EXPECT_EQ(foe(1).alpha(), 1);
}

TEST_F(Playback, ARangedUltimateHitsOnceWhenItsLastProjectileHasArrived) {
    // By index, slot 1 loses 11, the empty slots 4 and 9 would lose 22 and 33, slot 5 takes a
    // critical 0, and slot 0 has no entry. Two numbers and one miss make the three effects counted
    // below.
    BattleAction volley = ultimate(action({1, 4, 9, 5, 0}, {11, 22, 33, 0}, kBolt));
    volley.attackIsCrit = {0, 0, 0, 1};
    play({volley});
    EXPECT_TRUE(dimmed());
    ticksUntil([] { return running().empty(); });
    EXPECT_EQ(ticksUntil([] { return hero().body().scale().x > 1; }), 16) << "the pause of the prelude";
    // The first sample, 1.1, belongs to the tick that ended the wait above. Twelve more follow: up
    // by 0.1 to 1.5, down by 0.08 seven times to 0.94, and a last step that restores 1.
    std::vector<double> swell{hero().body().scale().x};
    for (int tick = 0; tick < 12; ++tick) {
        wait(kTick);
        swell.push_back(hero().body().scale().x);
    }
    EXPECT_THAT(swell,
                Pointwise(DoubleNear(1e-9), {1.1, 1.2, 1.3, 1.4, 1.5, 1.42, 1.34, 1.26, 1.18, 1.1, 1.02, 0.94, 1.0}));

    ticksUntil([] { return !numbers().empty(); });
    EXPECT_THAT(allOf<GMovieClip>(), IsEmpty()) << "a projectile is still flying";
    wait();
    EXPECT_THAT(numbers(), ElementsAre(11, 0)) << "slots 4 and 9 are left out, and the critical 0 is a number";
    EXPECT_EQ(running().size(), 3u) << "the target without an entry shows a miss";
    wait(kTick);
    EXPECT_NE(Scene::getInstance().root.position(), Point());
    ticksUntil([] { return !dimmed(); });
    EXPECT_EQ(Scene::getInstance().root.position(), Point());
}

TEST_F(Playback, ActionsWithoutAnActorOrATargetTakeNoTime) {
    BattleAction nobody = action({0}, {5}), outOfRange = nobody, aimless = action({}, {}), late = action({3}, {5});
    nobody.posNum = 0;
    outOfRange.posNum = 77;
    late.curCounts = 21;
    // None of these can be played: no targets, the empty slot 3, position 0 and position 77. The
    // label still takes round 21 from the second, and the two after it, which carry round 2, do
    // not set it back.
    play({aimless, late, nobody, outOfRange});
    EXPECT_TRUE(splashing());
    EXPECT_THAT(Survey::take().texts, Contains(testing::Field(&SeenText::text, "21/20")));
}

TEST_F(Playback, MissingEffectsDoNotHoldTheFight) {
    BattleAction broken = ultimate(action({0}, {5}, 998));
    broken.attackMagicID = 999;
    play({broken});
    ticksUntil(splashing);
    EXPECT_EQ(std::exchange(warnings, {}).size(), 2u);
}

TEST_F(Playback, AStatusIconTakesTheFreePlace) {
    play({});
    const auto placeOf = [](int number) {
        for (const GBitmap* picture : allOf<GBitmap>(foe(0))) {
            if (picture->url() == iconUrl(fmt::format("{}.png", number))) return picture->x();
        }
        return -1.0;
    };
    // The steps run on one figure, so their order matters. When the burn leaves place 0, the chill
    // stays at 70 instead of moving up, and the returning burn takes the free 0. Flag 402 shows
    // the picture numbered 401.
    const std::tuple<StatusFlags, double, double> steps[] = {
        {{kBurn, kChill}, 0, 70}, {{0, kChill}, -1, 70}, {{kBurn, kChill}, 0, 70}, {{402, 0}, 0, -1}, {{}, -1, -1}};
    for (const auto& [flags, burn, chill] : steps) {
        foe(0).setFlag(flags);
        EXPECT_EQ(std::pair(placeOf(kBurn), placeOf(kChill)), std::pair(burn, chill));
    }
}

TEST_F(Playback, TheSkipIsArmedAfterThreeSecondsAndOnlyWhereItIsAllowed) {
    const std::vector longFight(9, action({0}, {1}));
    for (const bool skippable : {false, true}) {
        // Clears away the previous round's fight, because a fight launched during another is
        // dropped.
        navigator().disposeCurView();
        play(longFight, skippable);
        wait(2975ms);
        tap(kSkip);
        EXPECT_FALSE(splashing());
        wait(kTick);
        tap(kSkip);
        EXPECT_EQ(splashing(), skippable);
    }
}

TEST_F(Playback, ASkipAtAnyTickLeavesNothingBehind) {
    // The skip is armed during the third action; a melee ultimate and a ranged attack follow.
    std::vector actions(3, action({0}, {40}));
    actions.push_back(ultimate(action({1}, {10})));
    actions.push_back(action({1, 5}, {200, 200}, kBolt));
    std::optional<std::size_t> atRest;
    int skips = 0;
    // Each round plays the same fight again and taps one tick later than the round before, until
    // the fight has ended by itself before the tap.
    for (bool playedOut = false; !playedOut; ++skips) {
        play(actions, true);
        wait(3s + skips * kTick);
        playedOut = splashing();
        if (!playedOut) tap(kSkip);
        wait();
        ASSERT_TRUE(splashing() && isFighting()) << "the tap that skips must not dismiss the splash, " << skips;
        tap({320, 100});
        ASSERT_EQ(currentScreenName(), "FightAccountView");
        navigator().disposeCurView();
        wait(1s);
        // The first round compares the count with itself and sets the mark. Later rounds must
        // return to that number, so an object that a skip leaves behind shows here.
        ASSERT_EQ(CorePool::inUse(), atRest.value_or(CorePool::inUse())) << skips;
        atRest = CorePool::inUse();
    }
    // Guards the loop itself: had the fight ended early, few ticks would have been tried.
    EXPECT_GT(skips, 120);
}

TEST_F(Playback, ABarWithoutAMaximumIsEmptyAndTheBackdropStaysBlack) {
    play({});
    const auto fillOf = [](CardRole& role) {
        const std::vector bitmaps = allOf<Bitmap>(role);
        const auto fill = std::ranges::find(bitmaps, Frames::getGreen1(), &Bitmap::picture);
        // Keeps a missing bar, -1, apart from an empty one of width 0.
        return fill == bitmaps.end() ? -1 : (*fill)->width();
    };
    EXPECT_EQ(fillOf(foe(0)), 129);
    EXPECT_EQ(fillOf(foe(5)), 0) << "its maximum life is 0";

    wait();
    tap({320, 100});
    navigator().disposeCurView();
    EXPECT_EQ(Scene::getInstance().bg.picture(), Frames::getBlack());
}

TEST_F(Playback, TheSplashTurnsItsLightAndPopsItsTitleUntilATap) {
    FightSuccsessfullUI& splash = FightSuccsessfullUI::getInstance();
    int calls = 0;
    splash.init(false, [&] { ++calls; });
    wait();
    const auto part = [](std::string_view name) {
        for (GBitmap* picture : allOf<GBitmap>(Scene::layer(LAYER_TOP))) {
            if (picture->url() == iconUrl(name)) return picture;
        }
        return static_cast<GBitmap*>(nullptr);
    };
    const GBitmap &light = *part("17.png"), &title = *part("15.png");
    std::vector<double> scales, turns;
    // One step lasts 40 ms. The title grows by 0.2 to 1.2, holds that for a second step and
    // settles at 1.0, while the light keeps turning by 5 degrees.
    for (int tick = 0; tick < 10; ++tick) {
        wait(40ms);
        scales.push_back(title.scale().x);
        turns.push_back(light.rotation());
    }
    EXPECT_THAT(scales, Pointwise(DoubleNear(1e-9), {0.2, 0.4, 0.6, 0.8, 1.0, 1.2, 1.2, 1.1, 1.0, 1.0}));
    EXPECT_THAT(turns, Pointwise(DoubleNear(1e-9), {5, 10, 15, 20, 25, 30, 35, 40, 45, 50}));
    tap({320, 100});
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(splash.isOpen());
}

TEST_F(Playback, AFightThatArrivesDuringAnotherIsDropped) {
    play({action({0}, {5})});
    const Ref<BattleField> first = field();
    launchFight({}, {});
    EXPECT_TRUE(first);
}

TEST_F(Playback, ANumberGrowsHoldsAndShrinks) {
    effects().addMissLifeEffect({100, 100}, 0);
    // One sample per tick: five rising by 0.2, twenty held at 1.1, then 0.8 and 0.5, so the number
    // is seen for 27 ticks.
    std::vector<double> scales, expected{0.1, 0.3, 0.5, 0.7, 0.9};
    for (wait(kTick); !running().empty(); wait(kTick)) scales.push_back(running().front()->scale().x);
    expected.insert(expected.end(), 20, 1.1);
    expected.insert(expected.end(), {0.8, 0.5});
    EXPECT_THAT(scales, Pointwise(DoubleNear(1e-9), expected));
}

TEST_F(Playback, AProjectileFliesFortyPixelsATick) {
    // The pairs pin the edge of arrival: 20 pixels take one tick and 21 take two. At 300, seven
    // steps of forty cover 280, and the eighth tick closes the last 20.
    for (const auto& [distance, ticks] : {std::pair(0, 1), {20, 1}, {21, 2}, {300, 8}}) {
        bool arrived = false;
        const Connection flight = effects().addFarEffect(kBolt, {0, 0}, {distance, 0}, [&] { arrived = true; });
        wait();
        EXPECT_EQ(running().front()->rotation(), 90);
        EXPECT_EQ(ticksUntil([&] { return arrived; }), ticks) << distance;
    }
}

TEST_F(Playback, TheStartBannerWaitsForItsRestAndForItsRelease) {
    const Picture picture({400, 100}, [] { return Pixels(); });
    FightStartUI& banner = FightStartUI::getInstance();
    // The later of rest and release decides, and leaving takes 125 ms more. Released at once, the
    // banner still rests until 1050 ms and is gone at 1175 ms; released at 3 s, it is gone at 3125
    // ms.
    for (const auto& [release, leaves] : {std::pair(0ms, 50ms + 1s + 125ms), {3s, 3s + 125ms}}) {
        int calls = 0;
        banner.initWithData([&] { ++calls; }, picture);
        banner.initWithData([] { FAIL() << "a second call is ignored"; }, picture);
        wait(release);
        banner.toDisppear();
        EXPECT_EQ(release + kTick * ticksUntil([&] { return !banner.isOpen(); }), leaves);
        EXPECT_EQ(calls, 1);
    }
}

TEST_F(Playback, TheBossBannerShakesOnArrivalAndLeavesAfterItsRest) {
    FightBossUI& banner = FightBossUI::getInstance();
    int calls = 0;
    banner.init([&] { ++calls; }, iconUrl("63.png"), true);
    banner.init([] { FAIL() << "a second call is ignored"; }, iconUrl("63.png"));
    wait(50ms + kTick);
    EXPECT_NE(Scene::getInstance().root.position(), Point()) << "it has arrived, and shakes the screen";
    // Adds up to 1050 ms since the start, which is the arrival and a full second of rest.
    wait(1s - kTick);
    EXPECT_TRUE(banner.isOpen()) << "it rests for a second";
    EXPECT_LE(ticksUntil([&] { return !banner.isOpen(); }), 8);
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace talvero
