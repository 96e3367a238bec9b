/*
 * Builds the list of stages from the content tables and answers which of them, and which foes, are
 * open. The constructor adds the chapters first and the timed activities after them, both through
 * makeStage. Progress lives in the stars of each foe; completion and access are worked out from it
 * on demand. Many queries step to a neighbour in memory, so the order of stages and foes is itself
 * a rule, and arguments must be elements of these vectors, not copies.
 */
#include "sandbox/stages.h"

#include <algorithm>

namespace talvero::sandbox {
namespace {

using content::Chapter;

constexpr int kVeteranStages = 19;
// Activities count up from here. Chapter ids are 10 * chapter + 11 + i, so a ninth chapter would
// start at 91 and collide.
constexpr int kFirstActivityId = 91;
/// Where the foes of a room stand. The tutorial points at the first.
constexpr content::Spot kFoeSpots[] = {{475, 700}, {165, 590}, {480, 450}};
constexpr content::Spot kBossSpot{320, 540};

// One entry of foesByRoom per room; the last room is the boss's. Other rooms can hold at most as
// many foes as kFoeSpots has places.
struct Plan {
    int id;
    std::string_view name;
    content::Spot spot;
    int level;
    std::vector<int> foesByRoom;
    std::array<int, 2> grounds;
};

// The image must be in the table: a miss yields its end, not null.
const content::Monster* monsterWith(int image) {
    return std::ranges::find(content::kMonsters, image, &content::Monster::image);
}

/// Goods that grow better with the level, picked by the foe's id so that they never change.
Rewards dropsOf(int foeId, int level, bool isBoss) {
    const auto pick = [&](const auto& goods) {
        // Scales level 0 to 75 over the list. With 28 goods, level 30 gives 30 * 25 / 75 = 10,
        // plus 1 for an odd foe id. The highest index is size - 2, and a list needs at least three
        // entries.
        return goods[static_cast<std::size_t>(std::min(level, 75)) * (goods.size() - 3) / 75 + foeId % 2];
    };
    Rewards drops{{foeId % 3 == 0 ? pick(content::kBooks).code : pick(content::kAntiques).code},
                  {pick(content::kCreatures).fragmentCode(), 2}};
    if (isBoss) drops.push_back({content::kCultivationPill, 3});
    return drops;
}

Stage makeStage(const Plan& plan, const Chapter& land) {
    Stage stage{.id = plan.id, .name = std::string(plan.name), .spot = plan.spot};
    // One follower at level 1, three at level 14, and four from level 21 on.
    const int followers = std::min(1 + plan.level / 7, 4);
    for (int room = 0; room < std::ssize(plan.foesByRoom); ++room) {
        stage.grounds.push_back(plan.grounds[room % 2]);
        const bool isBoss = room + 1 == std::ssize(plan.foesByRoom);
        for (int i = 0; i < plan.foesByRoom[room]; ++i) {
            StageFoe foe{.id = 10 * stage.roomId(room) + i,
                         .room = room,
                         .spot = isBoss ? kBossSpot : kFoeSpots[i],
                         .level = plan.level};
            // Steps through the land's monsters starting from the foe's id, so neighbouring foes
            // differ in their line-ups while each stays the same on every run.
            const auto local = [&](int offset) { return land.monsters[(foe.id + offset) % land.monsters.size()]; };
            foe.monster = monsterWith(isBoss ? land.boss : local(1));
            for (int n = 0; n < followers; ++n) foe.followers.push_back(local(n));
            foe.drops = dropsOf(foe.id, foe.level, isBoss);
            stage.foes.push_back(std::move(foe));
        }
    }
    return stage;
}

void addChapters(std::vector<Stage>& stages) {
    for (int chapter = 0; chapter < std::ssize(content::kChapters); ++chapter) {
        const Chapter& land = content::kChapters[chapter];
        for (int i = 0; i < std::ssize(land.stages); ++i) {
            const int before = static_cast<int>(stages.size());
            // Grows faster than linearly with the number of stages already added: the first has
            // level 1, the second 1 + 19 / 16 = 2, the eleventh 1 + 280 / 16 = 18. The list must
            // therefore be empty when the chapters are added.
            const int level = 1 + before * (before + 18) / 16;
            const auto foesByRoom = i == 0 ? std::vector{1, 1} : i < 3 ? std::vector{2, 1} : std::vector{3, 2, 1};
            stages.push_back(makeStage(
                {10 * chapter + 11 + i, land.stages[i], content::kStageSpots[i], level, foesByRoom, land.grounds},
                land));
        }
    }
}

/// An easy one, one that nobody wins, and one that opens in two minutes.
void addActivities(std::vector<Stage>& stages, int playerLevel) {
    const std::pair<int, Opening> offers[] = {
        {playerLevel, {7500, 3600, 0}}, {150, {3900, 7200, 0}}, {playerLevel + 5, {1800, 3600, 5280}}};
    for (int i = 0; const auto& [level, opening] : offers) {
        const Plan plan{kFirstActivityId + i,
                        content::kActivityStages[i],
                        content::kStageSpots[i],
                        level,
                        {1, 1},
                        {content::kActivityGround, content::kActivityGround}};
        // The loop's only increment. The plan above used the old index, so the first activity
        // takes its monsters from the second chapter.
        stages.push_back(makeStage(plan, content::kChapters[++i]));
        stages.back().opening = opening;
    }
}

}  // namespace

int Stage::stars() const {
    // The weakest result counts, and the list of foes must not be empty.
    return std::ranges::min(foes, {}, &StageFoe::stars).stars;
}

bool Stage::shows(const StageFoe& foe) const {
    // Foes appear one at a time, each after the one before it is beaten, across room borders too.
    return &foe == &foes.front() || std::prev(&foe)->beaten();
}

bool Stage::roomOpen(int room) const {
    return std::ranges::any_of(foes, [&](const StageFoe& foe) { return foe.room == room && shows(foe); });
}

StageState::StageState(World& world) {
    // The chapters must come first: their levels count the stages before them, and after() relies
    // on an activity following the last one.
    addChapters(stages);
    addActivities(stages, world.player.level);
    if (!world.veteran) return;
    // The first two stages still hold their rewards, and some later ones lack a star or two.
    for (int i = 0; i < kVeteranStages; ++i) {
        // In each run of six, the first four get 3 stars, the fifth 2 and the sixth 1.
        for (StageFoe& foe : stages[i].foes) foe.stars = i % 6 < 4 ? 3 : 6 - i % 6;
        stages[i].rewardClaimed = i >= 2 && stages[i].stars() == 3;
    }
}

Stage* StageState::stage(int id) {
    const auto found = std::ranges::find(stages, id, &Stage::id);
    return found == stages.end() ? nullptr : &*found;
}

Stage* StageState::stageOfFoe(int foeId) {
    // A foe's id starts with its stage's: 1101 is looked up in stage 11. The count then rejects
    // ids that the stage does not contain.
    Stage* found = stage(foeId / 100);
    return found && std::ranges::count(found->foes, foeId, &StageFoe::id) > 0 ? found : nullptr;
}

const Stage* StageState::after(const Stage& stage) const {
    // Activities have no successor. Testing that first also keeps the last element from reading
    // past the end.
    return stage.opening || std::next(&stage)->opening ? nullptr : std::next(&stage);
}

bool StageState::reachable(const Stage& stage) const {
    // An activity counts as reachable whatever its opening times, which are not checked here. The
    // front test guards the step back to the previous stage.
    return stage.opening || &stage == &stages.front() || std::prev(&stage)->complete();
}

}  // namespace talvero::sandbox
