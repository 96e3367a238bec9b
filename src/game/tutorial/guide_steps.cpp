/*
 * Holds the tutorial's script as a fixed table, with lookups by step and by phase. Each entry
 * joins the area left open for a tap to the hook that performs it, and the table's order is the
 * order of play, since the overlay moves on by adding 1 to the id.
 */
#include "game/tutorial/guide_steps.h"

#include <array>

#include "game/common/top_bar.h"
#include "game/creatures/devour_picker.h"
#include "game/creatures/item_devour_view.h"
#include "game/creatures/team_picker.h"
#include "game/creatures/team_view.h"
#include "game/home/home_view.h"
#include "game/home/task_view.h"
#include "game/pack/award_popups.h"
#include "game/pack/pack_view.h"
#include "game/summon/summon_result.h"
#include "game/summon/summon_view.h"
#include "game/world/duplicate_view.h"
#include "game/world/world_map_view.h"

namespace talvero {
namespace {

// Makes a plain function out of a screen's member function. Owner and hook are template arguments,
// so nothing is captured and the result fits the bare pointer in `GuideStep`. The screen's
// instance is fetched at the tap, not when the table is made.
template <class Owner, auto Hook>
bool tap() {
    return (Owner::getInstance().*Hook)();
}

using TeamPicker = team::QiShouPackView;

// A step's id is its index plus 1, so inserting an entry shifts all later ids: the step constants
// in the header and `kFirstSteps` must follow. Each phase reports its own number once, not always
// at its last step. Phase 4 does so at step 7, so a player who stops before step 8 resumes with
// phase 5 at step 9.
constexpr std::array<GuideStep, kLastStep> kSteps{{
    // Devour an antique.
    {{323, 853, 84, 96}, tap<TitleUI, &TitleUI::guidePackBtn>},
    {{268, 276, 109, 62}, tap<PackUIView, &PackUIView::guideTab>},
    {{468, 478, 118, 54}, tap<PackUIView, &PackUIView::guideSwallow>},
    {{45, 392, 109, 110}, tap<OldBookUIView, &OldBookUIView::guideTunShiGuWu>},
    {{514, 327, 60, 56}, tap<PetUIView, &PetUIView::guideCheckBox>},
    {{272, 882, 97, 50}, tap<PetUIView, &PetUIView::guideOkBtn>},
    {{142, 889, 97, 49},
     tap<OldBookUIView, &OldBookUIView::guideTunShiBtn>,
     4,
     "吞噬其他古物提升古物等级\n古物会提供强力的必杀技能"},
    {{20, 208, 47, 49}, tap<OldBookUIView, &OldBookUIView::guideCloseBtn>},
    // Claim a task's reward.
    {{221, 850, 80, 96}, tap<TitleUI, &TitleUI::guideTaskBtn>},
    {{459, 354, 118, 48}, tap<TaskView, &TaskView::guideFinishBtn>, 5},
    {{269, 674, 118, 54}, tap<ShowsTip, &ShowsTip::guideCloseBtn>},
    {{19, 210, 47, 49}, tap<TaskView, &TaskView::guideCloseBtn>},
    // Summon.
    {{110, 140, 160, 270}, tap<HomeView, &HomeView::guideHuanLingBtn>},
    {{460, 850, 118, 54}, tap<HuanLingView, &HuanLingView::guideZhaoHuanBtn>, 6},
    {{441, 570, 118, 54},
     tap<HuanLingResult, &HuanLingResult::guideCloseBtn>,
     0,
     "恭喜获得强力契兽一名\n快让契兽上阵吧"},
    {{19, 210, 47, 49}, tap<HuanLingView, &HuanLingView::guideCloseBtn>},
    // Fill a place in the line-up.
    {{120, 852, 86, 105}, tap<TitleUI, &TitleUI::guideTeamBtn>},
    {{240, 510, 112, 90}, tap<TeamView, &TeamView::guideJiaBtn>},
    {{272, 882, 97, 50}, tap<TeamPicker, &TeamPicker::guideOkBtn>, 7},
    {{250, 270, 170, 200}, tap<TeamView, &TeamView::guideSelectPet>, 0, "将防御较高的破阵职业放在\n前排吸收伤害"},
    {{19, 210, 47, 49}, tap<TeamView, &TeamView::guideCloseBtn>},
    // Enter the first stage.
    {{15, 865, 93, 106}, tap<TitleUI, &TitleUI::guideHomeBtn>},
    {{90, 255, 335, 125}, tap<FightWorldMapView, &FightWorldMapView::guideYuXiBtn>},
    {{168, 608, 120, 54}, tap<FightWorldMapView, &FightWorldMapView::guideTipOkBtn>},
    {{388, 475, 175, 280}, tap<DuplicateView, &DuplicateView::guideRoleBtn>, 8},
}};

}  // namespace

const GuideStep& guideStep(int id) {
    // Id 1 is index 0. Id 0, which the overlay uses for a tip card, is out of range and makes `at`
    // throw.
    return kSteps.at(id - 1);
}

int firstStepOf(int phase) {
    // One entry for each phase from 4 to 8: phase 4 starts at step 1, phase 6 at step 13. Phase 9
    // has none, so the caller must end the tutorial before asking.
    constexpr std::array kFirstSteps{1, 9, 13, 17, 22};
    return kFirstSteps.at(phase - kFirstPhase);
}

}  // namespace talvero
