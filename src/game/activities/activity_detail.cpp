/*
 * Shows a single activity, either described with a button to its feature or as a list of award
 * tiers. show() stores the record and opens the screen, build() chooses the layout by the type the
 * record holds, and left() empties it. Claims confirmed by the server arrive through updateBtn(),
 * which redraws the rows from claimed_.
 */
#include "game/activities/activity_detail.h"

#include "core/util.h"
#include "game/activities/activity_list.h"
#include "game/activities/login_reward_view.h"
#include "game/activities/tier_row.h"
#include "game/common/routes.h"
#include "game/common/top_bar.h"
#include "game/home/home_view.h"
#include "game/home/task_view.h"

namespace talvero {
namespace {

constexpr Rect kFrame{25, 280, 590, 660};

/// Writes the heading texts, which scroll when they would reach below `lowest`. Returns where they end.
template <class Activity>
double describe(Scope& ui, const Activity& activity, const std::string& note, double lowest) {
    const Rect area{56, 298, 540, lowest - 298};
    ScrollController& texts = ui.add<ScrollController>(area);
    double y = texts.content().label("标题: " + activity.name).fitted(500).bounds().bottom();
    // Each text starts 4 below the one before; an empty one leaves no gap.
    for (const std::string& text : {"内容: " + activity.Content, "活动时间: " + activity.time, note}) {
        if (!text.empty()) y = texts.content().label(text).wrapped(500).at({0, y + 4}).bounds().bottom();
    }
    texts.updateScroll();
    // Turns the content's height into a screen position: texts 200 high end at 498, and longer
    // ones never count beyond `lowest`, since they scroll.
    return std::min(area.y + y, lowest);
}

}  // namespace

void ExerciseTip::show(Record record) {
    navigator().disposeCurView();  // first, in case it is this screen, which would forget the record
    data = std::move(record);
    navigator().setCurrentView(*this);
}

void ExerciseTip::updateBtn(int tierID) {
    // Without rows to refresh, the claim is not remembered either.
    if (!tiers_) return;
    claimed_.insert(tierID);
    tiers_->refresh();
}

void ExerciseTip::entered() {
    // Without a record there is nothing to describe, so the activity list takes over.
    if (std::holds_alternative<std::monostate>(data)) navigator().setCurrentView(ExerciseUIView::getInstance());
}

void ExerciseTip::build(Scope& ui) {
    topBar().hideBtns();
    ui.panel("活动");
    ui.closeButton().onTap(closeFeature);
    ui.backButton().onTap([] { navigator().setCurrentView(ExerciseUIView::getInstance()); });
    if (const auto* activity = std::get_if<ActivityRecord>(&data)) buildDetail(ui, *activity);
    if (const auto* list = std::get_if<AwardTierListRecord>(&data)) buildTiers(ui, *list);
}

void ExerciseTip::left() {
    data = {};
    claimed_.clear();
}

void ExerciseTip::buildDetail(Scope& ui, const ActivityRecord& activity) {
    ui.innerFrame(kFrame);
    describe(ui, activity, "", 850);
    // A notice leads to no feature, so it gets no button.
    if (activity.handle == kHandleNotice) return;
    // The handle is copied because left() empties the record that `activity` refers to.
    ui.button("立即前往", "32.png").centredAt({320, 892}).onTap([this, handle = activity.handle] {
        goToFeature(handle);
    });
}

void ExerciseTip::buildTiers(Scope& ui, const AwardTierListRecord& list) {
    GBitmap& frame = ui.innerFrame(kFrame);
    const double top = std::max(440.0, describe(ui, list, list.chong, 620) + 10);
    // The rows end at least 12 above the frame's bottom at 940. With the texts ending at 498, they
    // start at 508 and get the full 400; with the texts at their limit of 620, they start at 630
    // and get 298.
    const Rect area{34, top, 574, std::min(400.0, kFrame.bottom() - 12 - top)};
    // The background reaches 12 below the rows: for rows that end at 908 it is 640 high.
    frame.setPicture(Util::getTopBG1(kFrame.w, area.bottom() + 12 - kFrame.y));
    // refresh() must see new claims, so the row looks its tier up in claimed_ itself instead of
    // taking a copy.
    tiers_ = ui.rows(area, 149).show(list.listArr, [this, kind = list.kind](Scope& row, const AwardTierRecord& tier) {
        row.add<ExerciseData>(tier, kind, claimed_.contains(tier.id));
    });
}

void ExerciseTip::goToFeature(int handle) {
    BaseView* home = &HomeView::getInstance();
    switch (handle) {
        case kHandleTower: return openTower(nullptr);
        case kHandleLadder: return openLadder();
        case kHandleLoginReward: return navigator().setCurrentView(LoginRewardView::getInstance(), this);
        case kHandleTasks: return navigator().setCurrentView(TaskView::getInstance(), home);
        case kHandleSummon: guideToSummonButton(); return openSummon(home);
        default: return;
    }
}

}  // namespace talvero
