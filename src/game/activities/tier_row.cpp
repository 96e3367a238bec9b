/*
 * Builds one award tier as a row: the condition's text, a strip of rewards under it and a button
 * at the right. The server's two flags and justClaimed choose the button's caption, and a tap goes
 * to the request that belongs to the kind of list.
 */
#include "game/activities/tier_row.h"

#include <algorithm>

#include "game/activities/exercise_handler.h"
#include "widgets/paragraph.h"

namespace talvero {
namespace {

/// A reward at half size, under its name and beside its amount.
class ExerciseIconData : public Fluent<ExerciseIconData, Scope> {
public:
    explicit ExerciseIconData(const TierRewardRecord& reward) {
        icon("154.png");
        label(reward.name, F45).fitted(110).centredAt({57, 15});
        item(reward.ImageId, reward.Quality, reward.Code).scaled(0.5).at({8, 29});
        label(std::to_string(reward.AwardValue)).fitted(50).anchoredAt({0, 1}, {62, 86});
    }
};

void claim(TierListKind kind, int tierID) {
    const ExerciseHandler& handler = ExerciseHandler::getInstance();
    switch (kind) {
        case TierListKind::Content: return handler.SendContentGet(tierID);
        case TierListKind::Consumption: return handler.SendTeShuGet(tierID);
        case TierListKind::Registration: return handler.SendYongJiuGet(tierID);
    }
}

}  // namespace

ExerciseData::ExerciseData(const AwardTierRecord& tier, TierListKind kind, bool justClaimed) {
    icon("136.jpg");
    const GTextField& condition = paragraph(*this, tier.Desc, {0, 0, 480, 64}).at({14, 8});
    // The strip follows the end of the text but starts no higher than 44 and no lower than 72.
    showRewards(tier.iconArr, std::clamp(condition.bounds().bottom(), 44.0, 72.0));

    const bool ready = tier.canGet && tier.isGet && !justClaimed;
    // A tier that canGet but not isGet reads as already claimed; without canGet it reads as not
    // reached, unless it was just claimed.
    const char* whyNot = tier.canGet || justClaimed ? "已领取" : "未达成";
    GSimpleButton& action = (ready ? button("领取") : button(whyNot, "27s.png", F24)).at({434, 72});
    if (!justClaimed) action.onTap([kind, id = tier.id] { claim(kind, id); });
}

void ExerciseData::showRewards(const std::vector<TierRewardRecord>& rewards, double top) {
    constexpr double kPitch = 120, kHeight = 90, kRoom = 420, kFoot = 138;
    if (rewards.empty()) return;
    Scope& strip = group().at({14, top});
    double x = 0;
    for (const TierRewardRecord& reward : rewards) {
        strip.add<ExerciseIconData>(reward).at({x, 0});
        x += kPitch;
    }
    // Four rewards make x 480, so the scale is at most 420 / 480 = 0.875; a top of 72 limits it to
    // 66 / 90, about 0.73. The early return for an empty list keeps x above zero.
    strip.setScale(std::min({1.0, kRoom / x, (kFoot - top) / kHeight}));
}

}  // namespace talvero
