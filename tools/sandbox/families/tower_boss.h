#pragma once

#include <list>
#include <string>
#include <vector>

#include "sandbox/fight/calculator.h"
#include "sandbox/session.h"

namespace talvero::sandbox {

constexpr int kBossCoolDown = 120;
constexpr int kCoolDownGold = 20;

struct Boss {
    std::string name;
    int image = 0;
    int level = 0;
    int life = 0;
    int maxLife = 0;
};

struct BossDamage {
    const Player* player = nullptr;
    int total = 0;
    int last = 0;
    int lastAt = 0;
};

struct BossEvent {
    int id = 0;
    const Player* finder = nullptr;
    int endsAt = 0;
    /// Raised by the death of an ordinary one.
    bool special = false;
    Boss escort;
    Boss chief;
    /// The most damage first.
    std::vector<BossDamage> damage;

    bool killed() const { return chief.life == 0; }
    /// The escort takes it first.
    void suffer(const Player& attacker, int amount, int now);
};

struct BossEvents {
    /// The newest first.
    std::list<BossEvent> events;
    /// When the player may challenge again.
    int readyAt = 0;
};

BossEvent& raiseBoss(World& world, const Player& finder, int level);
/// Books the damage, and returns the battle record.
Writer attackBoss(Session& session, BossEvent& event, const Side& own);

}  // namespace talvero::sandbox
