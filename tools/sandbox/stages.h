#pragma once

#include <optional>
#include <string>
#include <vector>

#include "content/atlas.h"
#include "sandbox/world.h"

// The stages of the world map, and how far the player has come in them.
namespace talvero::sandbox {

constexpr int kDailyStageFights = 10;
constexpr int kStageEnergy = 6;

struct StageFoe {
    int id = 0;
    int room = 0;
    content::Spot spot{};
    const content::Monster* monster = nullptr;
    std::vector<int> followers;
    int level = 1;
    Rewards drops;
    int stars = 0;
    int fights = 0;

    bool beaten() const { return stars > 0; }
    int silver() const { return 100 + 20 * level; }
    int experience() const { return 45 + 6 * level; }
};

/// Open for a while, then shut for a while, over and over.
struct Opening {
    int openSeconds = 0;
    int shutSeconds = 0;
    /// How far into that cycle it is when the sandbox starts.
    int phase = 0;

    bool isOpen(int now) const { return position(now) < openSeconds; }
    int secondsLeft(int now) const { return openSeconds + (isOpen(now) ? 0 : shutSeconds) - position(now); }

private:
    int position(int now) const { return (now + phase) % (openSeconds + shutSeconds); }
};

struct Stage {
    int id = 0;
    std::string name;
    content::Spot spot{};
    /// One backdrop a room.
    std::vector<int> grounds;
    /// In the order in which they are met.
    std::vector<StageFoe> foes;
    /// Only activities have one.
    std::optional<Opening> opening;
    bool rewardClaimed = false;

    bool complete() const { return foes.back().beaten(); }
    /// Those of its worst fight.
    int stars() const;
    int roomId(int room) const { return 10 * id + room; }
    /// A foe shows itself once the one before it has been beaten, and a room opens with its first foe.
    bool shows(const StageFoe& foe) const;
    bool roomOpen(int room) const;
};

struct StageState {
    explicit StageState(World& world);

    /// Every chapter's stages in a row, then the activities.
    std::vector<Stage> stages;

    // Null when there is none.
    Stage* stage(int id);
    Stage* stageOfFoe(int foeId);
    /// The story stage that this one opens.
    const Stage* after(const Stage& stage) const;

    bool reachable(const Stage& stage) const;
};

}  // namespace talvero::sandbox
