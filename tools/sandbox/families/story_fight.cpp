/*
 * Answers one story request with a fight between a fixed side of strong borrowed heroes and a
 * weaker side of monsters, then replies with the record that the fight produced.
 */
#include <algorithm>

#include "sandbox/fight/battle.h"

namespace talvero::sandbox {
namespace {

constexpr int kFoughtStory = 2;
constexpr int kHeroesLevel = 60, kFoesLevel = 47;

/// Borrowed heroes fight beside the newcomer, to show what a fight can look like.
Side borrowedHeroes(const Player& player) {
    // Place in the side, then the image by which the creature is looked up.
    constexpr std::pair<int, int> kPlacesAndImages[] = {{0, 128}, {2, 130}, {3, 133}, {5, 136}};
    Side side;
    for (const auto& [place, image] : kPlacesAndImages) {
        Creature hero = Creature::of(content::findCreature(image)->cardCode());
        hero.level = kHeroesLevel;
        side[place] = combatantOf(hero, hero.bareStats());
    }
    // Needs place 0 filled by the loop: the player appears as a copy of that hero with their own
    // portrait.
    side[1] = side[0];
    side[1].image = player.portrait();
    return side;
}

void fightStory(Session& session, Reader&) {
    constexpr int kFollowers[] = {207, 208, 206, 204};
    // The max keeps a replay from setting a further advanced guide back.
    session.player.guideStep = std::max(session.player.guideStep, kFoughtStory);
    const Side foes = monsterSide(210, kFoesLevel, kFollowers);
    session.reply(playFight(session, borrowedHeroes(session.player), foes, {.silver = 500, .experience = 20}).record);
}

}  // namespace

void installStoryFight(Registry& registry) {
    registry.on(TYPE_LOGIN, STORY_2, fightStory);
}

}  // namespace talvero::sandbox
