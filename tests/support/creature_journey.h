/*
 * Prepares a fixed set of creatures and items on the sandbox server and offers shortcuts for the
 * screens that use them. SetUp fills the player's data before openLineUp logs in. The tests then
 * act through taps and compare the requests sent, in which the ids chosen here appear.
 */
#pragma once

#include "game/common/pack_store.h"
#include "sandbox/session.h"
#include "support/journey.h"

namespace talvero {

/// A player with a few creatures and items whose ids are short enough to write out in bytes.
class CreatureJourney : public Journey {
protected:
    // The ids run from 1 to 5, and those of the items from 0x11 to 0x18, so the two never overlap.
    enum Creatures { kHero = 1, kFox, kPanda, kFrog, kRabbit };
    enum Items { kBow = 0x11, kBell, kShield, kLantern, kManual, kJuniorPills, kAdvancedPills, kCultivationPills };

    static constexpr Point kAntiqueFrame{199, 754}, kBookFrame{427, 754};

    void SetUp() override {
        launch();
        // A copy, because the list it comes from is replaced below.
        sandbox::Creature hero = owner().creatures.front();
        hero.id = kHero;
        // Refers to the lantern that is added to the items further down; 0 leaves the book place
        // empty.
        hero.antiqueId = kLantern;
        hero.bookId = 0;
        owner().creatures = {hero};
        addCreature(kFox, 110).slot = 3;
        addCreature(kPanda, 116);
        addCreature(kFrog, 102);
        addCreature(kRabbit, 101).locked = true;
        owner().items = {{kBow, 20000101},
                         {kBell, 20000103},
                         {kShield, 20000105},
                         {kLantern, 20000106},
                         {kManual, 30000101},
                         {kJuniorPills, content::kJuniorPill, 1},
                         {kAdvancedPills, content::kAdvancedPill, 1},
                         {kCultivationPills, content::kCultivationPill, 100}};
    }

    sandbox::Player& owner() { return server().world().player; }
    sandbox::Creature& addCreature(int id, int image) {
        // The image must belong to a known creature, since the result of the lookup is
        // dereferenced directly.
        sandbox::Creature& added = server().world().addCreature(owner(), content::findCreature(image)->cardCode());
        // Replaces the id given by the world with the short one.
        added.id = id;
        return added;
    }

    /// The middle of a slot's portrait; its "+" lies there too.
    static Point slot(int index) { return {(index < 3 ? 166 : 126) + 170 * (index % 3), index < 3 ? 385 : 555}; }
    void openLineUp() {
        logIn();
        tapButton("73.png");
    }
    void tick(std::string_view name) { tapBeside(name, "48.jpg"); }
    void choose(std::string_view name) {
        tick(name);
        tapButton("确认");
    }
    // Returns empty bytes if no such request was sent, so a comparison fails instead of reading
    // from an empty list.
    Bytes lastSent(int type, int subCommand) {
        const std::vector<Bytes> all = sent(type, subCommand);
        return all.empty() ? Bytes{} : all.back();
    }
};

}  // namespace talvero
