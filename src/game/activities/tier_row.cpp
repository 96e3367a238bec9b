#include "game/activities/tier_row.h"

#include "game/activities/exercise_handler.h"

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
    label(tier.Desc).wrapped(480).at({14, 8});
    showRewards(tier.iconArr);

    const bool ready = tier.canGet && tier.isGet && !justClaimed;
    const char* whyNot = tier.canGet || justClaimed ? "已领取" : "未达成";
    GSimpleButton& action = (ready ? button("领取") : button(whyNot, "27s.png", F24)).at({434, 62});
    if (!justClaimed) action.onTap([kind, id = tier.id] { claim(kind, id); });
}

void ExerciseData::showRewards(const std::vector<TierRewardRecord>& rewards) {
    constexpr double kPitch = 120, kRoom = 420;
    Scope& strip = group().at({14, 44});
    double x = 0;
    for (const TierRewardRecord& reward : rewards) {
        strip.add<ExerciseIconData>(reward).at({x, 0});
        x += kPitch;
    }
    if (x > kRoom) strip.setScale(kRoom / x);
}

}  // namespace talvero
