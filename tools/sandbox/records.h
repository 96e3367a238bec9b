#pragma once

#include "sandbox/bytes.h"
#include "sandbox/world.h"

// The records that several families send. Splice one into a body with `Writer::append`.
namespace talvero::sandbox {

Writer playerBaseRecord(const World& world);
/// Current energy, its cap, and the seconds until the next point.
Writer energyRecord(const World& world);

// Both begin with the id.
Writer petRecord(const Player& owner, const Creature& creature);
Writer itemRecord(const Player& owner, const Item& item);
/// "title·name" of the creature that wears the item, or nothing.
std::string wearerText(const Player& owner, const Item& item);

struct TalkPage {
    std::string speaker;
    int image = 0;
    std::string speech;
};
Writer talkRecord(int npcId, int npcImage, const std::vector<TalkPage>& pages);

/// Image, name, quality, code.
Writer iconRecord(int code);
/// Image, name, quality, code, count.
Writer countedIconRecord(Reward reward);
/// Code, name, quality, count, image.
Writer codeFirstIconRecord(Reward reward);
/// An entry of the award list.
Writer awardEntryRecord(Reward reward);

}  // namespace talvero::sandbox
