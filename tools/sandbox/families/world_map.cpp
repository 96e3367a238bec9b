/*
 * Serves the world map: it lists stages, shows the foes in one, holds the talks and fights with
 * them, and gives energy for a stage with three stars. The handlers work on the stages kept in
 * StageState; fight and claimReward change them in place, and the others only read them. For the
 * talks and the fight, aboutFoe turns the foe id in a request into a stage and a foe. The small
 * flag functions put that state into several replies, so a change to their codes reaches all of
 * those.
 */
#include <algorithm>

#include <fmt/format.h>

#include "sandbox/fight/battle.h"
#include "sandbox/stages.h"

namespace talvero::sandbox {
namespace {

constexpr int kChapterMaps = 1, kActivityMaps = 2;
constexpr int kRewardEnergy = 60, kMostEnergy = 240;

/// Beaten, next in line, or still hidden.
int openState(const StageState& state, const Stage& stage) {
    return stage.complete() ? 1 : state.reachable(stage) ? 2 : 3;
}

/// Not earned, ready, or none to be had.
int completeFlag(const Stage& stage) {
    // A stage with an opening time counts as having no reward, whatever its stars. claimReward
    // pays only on 1.
    return stage.rewardClaimed || stage.opening ? 2 : stage.stars() == 3 ? 1 : 0;
}

int openFlag(const Stage& stage, int room) {
    return stage.roomOpen(room) ? 0 : 1;
}

void writeMap(Writer& out, World& world, int picture, std::string_view name, std::span<const Stage> stages) {
    out.i16(picture).i16(picture).utf(name).i8(std::ssize(stages));
    for (const Stage& stage : stages) {
        out.i16(stage.id).utf(stage.name).i16(stage.foes.front().level).i16(0).i16(stage.spot.x).i16(stage.spot.y);
        out.i8(stage.stars()).i8(openState(world.state<StageState>(), stage));
        // Only stages with an opening time carry these two fields, so the record's length varies.
        // The flag is set while the stage is closed.
        if (stage.opening) out.flag(!stage.opening->isOpen(world.now)).i32(stage.opening->secondsLeft(world.now));
        out.i8(completeFlag(stage)).i16(content::kEnergyImage).utf(fmt::format("活力 {} 点", kRewardEnergy));
        out.flag(stage.complete());
    }
}

void replyMaps(Session& session, int type) {
    // The stages must lie chapter after chapter in the order of kChapters, with those of the
    // activity map at the end, since both branches cut their ranges by position. If the first
    // chapter has 10 stages, the second starts at offset 10.
    const std::span<const Stage> stages = session.world.state<StageState>().stages;
    Writer out;
    if (type == kChapterMaps) {
        out.i8(std::ssize(content::kChapters)).i8(kChapterMaps);
        for (std::size_t first = 0; const content::Chapter& chapter : content::kChapters) {
            writeMap(out, session.world, chapter.map, chapter.name, stages.subspan(first, chapter.stages.size()));
            first += chapter.stages.size();
        }
    } else {
        out.i8(1).i8(kActivityMaps);
        writeMap(out, session.world, content::kActivityMap, "秘境", stages.last(content::kActivityStages.size()));
    }
    session.reply(out);
}

bool isBoss(const Stage& stage, const StageFoe& foe) {
    return &foe == &stage.foes.back();
}

void writeFoe(Writer& out, const Stage& stage, const StageFoe& foe) {
    constexpr const char* kTaunts[] = {"此路不通，识相的就回头吧！", "又来一个送上门的。", "谁在我的地盘上吵闹？"};
    out.i16(foe.id).utf(foe.monster->name).i8(foe.monster->sizeClass).i16(foe.monster->image).i8(foe.stars);
    out.i16(foe.spot.x).i16(foe.spot.y).i16(foe.fights).i16(kDailyStageFights);
    out.flag(stage.shows(foe)).flag(foe.beaten());
    // The id picks the line, so a foe says the same thing each time: id 7 gets the second.
    out.utf(isBoss(stage, foe) ? "想过去？先问问我答不答应！" : kTaunts[foe.id % std::size(kTaunts)]);
    out.i8(std::ssize(foe.drops));
    for (const Reward& drop : foe.drops) {
        const Kind kind = kindOf(drop.code);
        out.i32(drop.code).utf(kind.name).i16(kind.image).i8(kind.quality);
    }
    out.i32(foe.silver()).i32(foe.experience()).i32(kStageEnergy);
}

void enterStage(Session& session, Reader& in) {
    StageState& state = session.world.state<StageState>();
    const Stage* stage = state.stage(in.i16());
    if (!stage || !state.reachable(*stage)) return session.refuse("请先通过前面的关卡");
    if (stage->opening && !stage->opening->isOpen(session.world.now)) return session.refuse("活动尚未开启");

    Writer out;
    out.i8(std::ssize(stage->grounds)).i16(stage->id);
    for (int room = 0; room < std::ssize(stage->grounds); ++room) {
        out.i16(stage->roomId(room)).i16(stage->grounds[room]).i16(0).i8(openFlag(*stage, room));
        // Counted by the same test as in the loop below, so the number matches the foes that
        // follow.
        out.i8(std::ranges::count(stage->foes, room, &StageFoe::room));
        for (const StageFoe& foe : stage->foes) {
            if (foe.room == room) writeFoe(out, *stage, foe);
        }
    }
    session.reply(out);
}

/// Answers a request that names a foe.
Registry::Handler aboutFoe(void (*handle)(Session&, Stage&, StageFoe&)) {
    return [handle](Session& session, Reader& in) {
        const int id = in.i16();
        Stage* stage = session.world.state<StageState>().stageOfFoe(id);
        if (!stage) return session.refuse("对手已经离开了");
        // The result is used directly, which relies on stageOfFoe giving the stage that holds this
        // id. The handler gets the stored foe itself, so its changes last.
        handle(session, *stage, *std::ranges::find(stage->foes, id, &StageFoe::id));
    };
}

void talkBefore(Session& session, Stage& stage, StageFoe& foe) {
    const std::string name(foe.monster->name);
    std::vector<TalkPage> pages;
    if (!foe.beaten()) {
        pages.push_back({name, foe.monster->image,
                         isBoss(stage, foe) ? fmt::format("{}是我的地盘。把你身上的古物留下！", stage.name)
                                            : "站住！我闻到了古物的气息……"});
        pages.push_back({session.player.name, session.player.portrait(), "想要的话，就凭本事来拿吧。"});
    }
    session.reply(talkRecord(foe.id, foe.monster->image, pages));
}

void talkAfter(Session& session, Stage& stage, StageFoe& foe) {
    const content::Npc& fairy = content::kNpcs.front();
    std::vector<TalkPage> pages;
    // The count of fights goes up only on a victory, so 1 means that the boss has a single victory
    // booked against it.
    if (isBoss(stage, foe) && foe.fights == 1) {
        pages.push_back({std::string(foe.monster->name), foe.monster->image, "可恶……这次算你赢了！"});
        pages.push_back({std::string(fairy.name), fairy.image, fmt::format("{}太平了，我们继续赶路吧。", stage.name)});
    }
    session.reply(talkRecord(foe.id, foe.monster->image, pages));
}

Writer progressRecord(const StageState& state, const Stage& stage, const StageFoe& foe, bool firstCompletion) {
    // The last foe has no successor and stands for itself, as does a stage with none after it.
    // std::next steps through the stored foes, so foe must be a reference into stage.foes and not
    // a copy.
    const StageFoe& nextFoe = isBoss(stage, foe) ? foe : *std::next(&foe);
    const Stage& nextStage = state.after(stage) ? *state.after(stage) : stage;
    Writer out;
    out.i16(foe.id).i16(foe.fights).i8(foe.stars).flag(foe.beaten());
    out.i16(stage.id).i8(stage.stars()).i8(completeFlag(stage)).flag(firstCompletion);
    out.i8(openState(state, stage)).flag(stage.complete());
    out.i16(nextFoe.id).flag(stage.shows(nextFoe));
    out.i16(stage.roomId(nextFoe.room)).i8(openFlag(stage, nextFoe.room));
    out.i16(nextStage.id).i8(openState(state, nextStage));
    return out;
}

void fight(Session& session, Stage& stage, StageFoe& foe) {
    if (foe.fights >= kDailyStageFights) return session.refuse("今日的挑战次数已用完");
    if (!session.spend({kEnergy, kStageEnergy})) return;

    // The first victory brings every drop.
    Spoils spoils{foe.silver(), foe.experience(), foe.drops};
    // Asked before the result is booked, so the first victory still finds the foe unbeaten and
    // keeps the whole list.
    if (foe.beaten()) std::erase_if(spoils.drops, [&](const Reward&) { return session.world.random.chance(50); });
    const Side foes = monsterSide(foe.monster->image, foe.level, foe.followers);
    PlayedFight played = playFight(session, sideOf(session.player), foes, spoils);

    // Remembered before the stars change, so that only the victory that completes the stage is
    // reported as its first completion.
    const bool wasComplete = stage.complete();
    if (played.won) {
        // A defeat costs energy but none of the day's fights. The better star count is kept: 3
        // followed by 1 stays 3.
        ++foe.fights;
        foe.stars = std::max(foe.stars, played.stars);
        session.did(Deed::StageWon);
    }
    const StageState& state = session.world.state<StageState>();
    session.reply(played.record.append(progressRecord(state, stage, foe, !wasComplete && stage.complete())));
}

void claimReward(Session& session, Reader& in) {
    Stage* stage = session.world.state<StageState>().stage(in.i16());
    if (!stage || completeFlag(*stage) != 1) return session.refuse("没有可领取的奖励");
    // From here completeFlag gives 2, so a second request is refused and the reply below carries
    // the new code.
    stage->rewardClaimed = true;
    // The reward fills energy up to 240 at most: 200 gets 40, 100 gets the full 60, and 250 gets 0
    // instead of a negative amount.
    const int energy = std::clamp(kMostEnergy - session.player.energy, 0, kRewardEnergy);
    session.grant({kEnergy, energy});
    session.notice(fmt::format("获得活力 {} 点", energy));
    session.reply(Writer().i8(completeFlag(*stage)));
}

}  // namespace

void installWorldMap(Registry& registry) {
    // The client names the map type here, and a type other than kChapterMaps gets the activity
    // map. The next handler sends that map without reading the request.
    registry.on(TYPE_PLAYER, WORLD_MAP_VIEW, [](Session& session, Reader& in) { replyMaps(session, in.i8()); });
    registry.on(TYPE_PLAYER, UPDATE_ACTIVE_MAP_VIEW,
                [](Session& session, Reader&) { replyMaps(session, kActivityMaps); });
    registry.on(TYPE_PLAYER, MAP_NPC_VIEW, enterStage);
    registry.on(TYPE_PLAYER, MAP_NPC_ENTER_TALKSTART, aboutFoe(talkBefore));
    registry.on(TYPE_PLAYER, MAP_NPC_ENTER_FIGHT, aboutFoe(fight));
    registry.on(TYPE_PLAYER, MAP_NPC_ENTER_TALKEND, aboutFoe(talkAfter));
    registry.on(TYPE_PLAYER, GET_WORLDMAP_AWARD_3STAR, claimReward);
}

}  // namespace talvero::sandbox
