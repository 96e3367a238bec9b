/*
 * Keeps the story and daily tasks: lists them, counts deeds towards them and pays their rewards.
 * Progress is not stored per task but derived from the deed counts in `TaskState`, together with
 * the set of claimed ids. The registry calls `count` when something is done anywhere in the game
 * and `greet` after login; both keep the badge in step with the number of claimable tasks.
 */
#include "sandbox/families/task.h"

#include <algorithm>

#include <fmt/format.h>

#include "sandbox/session.h"

namespace talvero::sandbox {
namespace {

using content::kBooks, content::kChatHorn, content::kCreatures, content::kCultivationPill, content::kEnergyPotion,
    content::kJuniorPill, content::kLadderToken, content::kSummonStone;

struct Task {
    int id;
    const char* name;
    const char* description;
    const char* goal;
    Deed deed;
    /// 0 for a task that is finished from the start.
    int needed;
    Reward coins;
    Rewards goods;
};

// Ids are unique across both tables, as `claimed` is one set for the two.
const std::vector<Task> kStoryTasks = {
    {1,
     "初入岚珀",
     "英雄之魂已经苏醒，去见见村里的人吧。",
     "抵达白石村",
     Deed::StageWon,
     0,
     {kSilver, 2000},
     {{kJuniorPill, 2}, {kCultivationPill, 10}}},
    {2, "缔结契约", "唤灵台上，有契兽在等待它的主人。", "召唤契兽", Deed::Summon, 1, {kGold, 50}, {{kSummonStone, 3}}},
    {3,
     "小试身手",
     "村外的妖兽越来越多了。",
     "通过关卡",
     Deed::StageWon,
     1,
     {kSilver, 3000},
     {{kCreatures[9].cardCode()}, {kBooks[0].code}}},
    {4,
     "一路向前",
     "循着妖兽的踪迹，查明它们的来历。",
     "通过关卡",
     Deed::StageWon,
     6,
     {kGold, 100},
     {{kCreatures[15].fragmentCode(), 10}}},
    {5, "高塔之影", "据说高塔的顶层藏着最古老的宝物。", "挑战高塔", Deed::TowerFight, 3, {kGold, 100}, {}},
};

const std::vector<Task> kDailyTasks = {
    {101, "每日历练", "拳不离手，曲不离口。", "通过关卡", Deed::StageWon, 3, {kSilver, 5000}, {{kEnergyPotion}}},
    {102, "天梯争锋", "与其他旅人切磋一番。", "挑战天梯", Deed::LadderFight, 1, {kGold, 20}, {{kLadderToken}}},
    {103, "去芜存菁", "让力量汇聚到最需要的地方。", "进行吞噬", Deed::Devour, 2, {kSilver, 2000}, {{kJuniorPill}}},
    {104, "悉心培养", "契兽的成长离不开你的照料。", "培养契兽", Deed::Cultivate, 1, {kSilver, 2000}, {}},
    {105, "礼尚往来", "别忘了远方的朋友。", "赠送活力", Deed::EnergySent, 1, {kGold, 10}, {{kChatHorn, 2}}},
};

int progress(TaskState& state, const Task& task) {
    // Tasks with the same deed share its count: three stages won finish task 101 and show 3/6 on
    // task 4. The cap keeps a finished task from showing 5/3.
    return std::min(state.deeds[task.deed], task.needed);
}

bool claimable(TaskState& state, const Task& task) {
    // Equality is enough because progress is capped. A task that needs 0 is claimable from the
    // start.
    return !state.claimed.contains(task.id) && progress(state, task) == task.needed;
}

Writer taskRecord(TaskState& state, const Task& task) {
    Writer out;
    out.i32(task.id).flag(claimable(state, task)).utf(task.name).utf(task.description);
    // A task that needs nothing shows its goal alone, the others add a count such as 2/6.
    out.utf(task.needed == 0 ? task.goal : fmt::format("{} {}/{}", task.goal, progress(state, task), task.needed));
    out.utf(fmt::format("{}{}", task.coins.count, kindOf(task.coins.code).name));
    for (const Reward reward : task.goods) {
        out.append(countedIconRecord(reward)).flag(kindOf(reward.code).type == MainType::Creature);
    }
    // The record has two places for goods, and -1 marks an empty one. Task 5 has no goods and gets
    // two of them.
    for (std::size_t missing = task.goods.size(); missing < 2; ++missing) out.i16(-1);
    return out;
}

// The tasks are taken by value, since claimed ones are erased from the list and the constant
// tables must stay whole.
Writer taskList(TaskState& state, std::vector<Task> tasks) {
    std::erase_if(tasks, [&](const Task& task) { return state.claimed.contains(task.id); });
    Writer out;
    out.i32(std::ssize(tasks));
    for (const Task& task : tasks) out.append(taskRecord(state, task));
    return out;
}

int claimableCount(TaskState& state) {
    const auto ready = [&](const Task& task) { return claimable(state, task); };
    return static_cast<int>(std::ranges::count_if(kStoryTasks, ready) + std::ranges::count_if(kDailyTasks, ready));
}

void pushBadge(Session& session) {
    session.send(TYPE_ACHIEVE, C_UPDATE_TASK_NUM, Writer().i32(claimableCount(session.world.state<TaskState>())));
}

void viewTasks(Session& session, Reader&) {
    auto& state = session.world.state<TaskState>();
    // Story tasks come first, then daily ones, each part with its own count in front.
    session.reply(taskList(state, kStoryTasks).append(taskList(state, kDailyTasks)));
}

void claim(Session& session, const std::vector<Task>& tasks, int id) {
    auto& state = session.world.state<TaskState>();
    const auto task = std::ranges::find(tasks, id, &Task::id);
    // Only the table given is searched, so a daily id sent with the story request is refused.
    if (task == tasks.end() || !claimable(state, *task)) return session.refuse("任务尚未完成");
    // Marked before the rewards are paid, so the task is no longer claimable while `award` runs.
    state.claimed.insert(id);
    session.reply(Writer().i32(id));
    Rewards rewards = task->goods;
    // The coins go to the front, ahead of the goods.
    rewards.insert(rewards.begin(), task->coins);
    session.award(rewards);
    // Claiming lowers the number of claimable tasks, and `count` only notices changes made by
    // deeds.
    pushBadge(session);
}

void saveSettings(Session& session, Reader& in) {
    auto& state = session.world.state<TaskState>();
    state.sound = in.i32() != 0;
    state.chat = in.i32() != 0;
    // Nothing is sent back as data; this takes the place of a reply.
    session.removeWait();
}

void greet(Session& session) {
    const auto& state = session.world.state<TaskState>();
    session.send(TYPE_ACHIEVE, CMD_VIEW_GAMESET, Writer().i32(state.sound).i32(state.chat));
    pushBadge(session);
}

// The amount can be more than 1: a recharge reports its gold in one call. The badge is sent only
// when the number of claimable tasks changes, as when the third stage won completes task 101; the
// fifth changes nothing and stays silent.
void count(Session& session, Deed deed, int amount) {
    auto& state = session.world.state<TaskState>();
    const int before = claimableCount(state);
    state.deeds[deed] += amount;
    if (claimableCount(state) != before) pushBadge(session);
}

}  // namespace

void installTask(Registry& registry) {
    registry.on(TYPE_ACHIEVE, C_VIEW_TASK, viewTasks);
    registry.on(TYPE_ACHIEVE, C_GET_TASK_AWARD,
                [](Session& session, Reader& in) { claim(session, kStoryTasks, in.i32()); });
    // Same handler as above with the daily table; the command decides which table an id belongs
    // to.
    registry.on(TYPE_ACHIEVE, C_GET_EVERY_TASK_AWARD,
                [](Session& session, Reader& in) { claim(session, kDailyTasks, in.i32()); });
    registry.on(TYPE_ACHIEVE, CMD_SET_GAMESET, saveSettings);
    registry.afterLogin.push_back(greet);
    registry.deedDone.push_back(count);
}

}  // namespace talvero::sandbox
