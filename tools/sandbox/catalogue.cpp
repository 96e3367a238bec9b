/*
 * Looks up what a code stands for, trying currencies, then items, then creatures, and builds a
 * fresh Kind from the content tables.
 */
#include "sandbox/catalogue.h"

#include <fmt/format.h>

namespace talvero::sandbox {
namespace {

Kind itemKind(int code, MainType type, const content::Item& item) {
    return {code,          type, std::string(item.name), item.image, item.quality, std::string(item.description),
            item.useTarget};
}

Kind creatureKind(int code, const content::Creature& creature) {
    Kind kind{code, MainType::Creature, fmt::format("{}·{}", creature.title, creature.name), creature.image,
              creature.quality};
    // Points into the content table, which is why kindOf's loop must take its creatures by
    // reference.
    kind.creature = &creature;
    // One creature answers to two codes. Its fragment code changes the type and description; name,
    // image and quality stay the same.
    if (code == creature.fragmentCode()) {
        kind.type = MainType::Fragment;
        kind.description = fmt::format("集齐后可召唤{}，或助它突破潜力。", creature.name);
    } else {
        kind.description = fmt::format("人称“{}”的{}，与它缔约的人都不曾后悔。", creature.title, creature.name);
    }
    return kind;
}

}  // namespace

Kind kindOf(int code) {
    // In the order of the codes from kGold to kExperience: code 2 minus kGold gives index 1, the
    // silver image, by which the currency is then found.
    constexpr int kCurrencyImages[] = {content::kGoldImage, content::kSilverImage, content::kEnergyImage,
                                       content::kExperienceImage};
    if (code >= kGold && code <= kExperience) {
        for (const content::Item& currency : content::kCurrencies) {
            if (currency.image == kCurrencyImages[code - kGold]) return itemKind(code, MainType::Currency, currency);
        }
    }
    if (const content::Item* item = content::findItem(code)) {
        return itemKind(code, static_cast<MainType>(item->mainType()), *item);
    }
    for (const content::Creature& creature : content::kCreatures) {
        if (code == creature.cardCode() || code == creature.fragmentCode()) return creatureKind(code, creature);
    }
    // An unknown code comes back with type Unknown and an empty name, not as an error.
    return {.code = code};
}

}  // namespace talvero::sandbox
