/*
 * Lets the monkey play the client with several seeds and stops a run at the first warning,
 * misplaced bar button or dead end. A run logs in, then checks the client after each action; every
 * 150 actions the monkey also has to find its way home. The environment can lengthen the runs and
 * shift their seeds.
 */
#include "fuzz/monkey.h"

#include <fmt/format.h>

#include "platform/numbers.h"
#include "support/journey.h"
#include "widgets/screen.h"

namespace talvero {
namespace {

// getenv() gives null for an unset variable, which must not be turned into a string. A value that
// does not parse falls back to the default too.
int fromEnvironment(const char* name, int otherwise) {
    const char* text = std::getenv(name);
    return parseNumber(text ? text : "").value_or(otherwise);
}

/// The screens that keep the bar's buttons hidden, however they were reached.
bool hidesTheBar(const std::string& screen) {
    static const std::set<std::string> hiding = {
        "AttributeTip",       "AttributeView",    "BossTowerUIView",   "ChatView",           "ChongUIView",
        "ExerciseTip",        "ExerciseUIView",   "FightAccountView",  "FragmentCompUIView", "FriendUIView",
        "HightLadderUIView",  "HuanLingView",     "LoginRewardView",   "LotteryUIView",      "MailView",
        "OldBookUIView",      "OtherTeamView",    "PackUIView",        "PeiYangView",        "PetUIView",
        "PhagocytosisUIView", "QiShouPackView",   "ReplaceUIView",     "TeamView",           "TowerUIView",
        "VipUIView",          "WebShopUIView",    "goPetUIView",       "shenQingUIView",     "sociatyDetailsUIView",
        "sociatyTaskUIView",  "sociatyTopUIView", "sociatyTopUIView1", "sociatyUIView"};
    const auto* shown = dynamic_cast<const Screen*>(navigator().getCurrentView());
    // A screen that is not built yet does not count, even if its name is in the set.
    return shown && shown->isBuilt() && hiding.contains(screen);
}

class MonkeyRun : public Journey, public testing::WithParamInterface<int> {};

// For a long run: MONKEY_ACTIONS=25000 MONKEY_SEED=100 ./check -R Monkey -V
TEST_P(MonkeyRun, NeverCrashesWarnsOrGetsStuck) {
    constexpr int kActionsBetweenReturns = 150;
    // MONKEY_SEED=100 gives the four runs the seeds 101 to 104.
    const unsigned seed = fromEnvironment("MONKEY_SEED", 0) + GetParam();
    const int actions = fromEnvironment("MONKEY_ACTIONS", 900);
    launch({.veteran = true, .seed = seed});
    logIn();
    if (GetParam() == 1) mostCutsPerReply = INT_MAX;

    Monkey monkey(driver(), seed);
    for (int action = 1; action <= actions; ++action) {
        monkey.act();
        // Drawing comes before the check, so that warnings it causes are caught with this action.
        if (action % 10 == 0) driver().client().draw(driver().renderer());
        ASSERT_THAT(driver().takeWarnings(), testing::IsEmpty()) << "action " << action << " on " << screen();
        ASSERT_FALSE(hidesTheBar(screen()) && seesPicture("29.png")) << "the bar's buttons over " << screen();
        // The default of 900 actions makes six returns.
        if (action % kActionsBetweenReturns != 0) continue;
        ASSERT_TRUE(monkey.findWayHome()) << "after action " << action << ", " << sees("a way home").message();
    }
    fmt::print("screens seen: {}\n", fmt::join(monkey.screensSeen(), " "));
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyRun, testing::Values(1, 2, 3, 4));

}  // namespace
}  // namespace talvero
