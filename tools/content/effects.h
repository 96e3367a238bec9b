#pragma once

// How the demo world's figures fight. The art tool paints these effects and the sandbox puts them into fights.

#include <array>
#include <initializer_list>

namespace talvero::content {

enum class Element { Blade, Stone, Claw, Fire, Frost, Leaf, Thunder, Shadow };

/// Status icons, "ui/game/icons/icon<number>.png". A figure wears at most one wound and one spell.
inline constexpr int kBurnIcon = 401, kPoisonIcon = 402, kChillIcon = 403, kShockIcon = 404;

/// Effect numbers, "effect/mag<number>.bswf", and the status that a hit may leave.
struct FightingStyle {
    Element element;
    int cast;
    int projectile;  ///< -1 for those who run up to their target
    int hit;
    int prelude;
    int ultimateHit;
    int wound = 0;
    int spell = 0;
};

/// In the order of `Element`.
inline constexpr auto kStyles = std::to_array<FightingStyle>({
    {Element::Blade, 1, -1, 2, 27, 33},
    {Element::Stone, 1, -1, 3, 27, 34},
    {Element::Claw, 1, -1, 4, 27, 33},
    {Element::Fire, 5, 6, 7, 28, 7, kBurnIcon, 0},
    {Element::Frost, 8, 9, 10, 29, 10, 0, kChillIcon},
    {Element::Leaf, 11, 12, 13, 30, 13, kPoisonIcon, 0},
    {Element::Thunder, 14, 15, 16, 31, 16, 0, kShockIcon},
    {Element::Shadow, 20, 21, 26, 32, 26, kPoisonIcon, 0},
});

/// The element of the creature or monster with this picture.
constexpr Element elementOf(int image) {
    const auto among = [image](std::initializer_list<int> images) {
        for (int candidate : images) {
            if (candidate == image) return true;
        }
        return false;
    };
    if (among({105, 110, 131, 136, 210})) return Element::Fire;
    if (among({102, 108, 120, 126, 130, 211})) return Element::Frost;
    if (among({107, 117, 119, 123, 201})) return Element::Leaf;
    if (among({113, 125, 133, 134})) return Element::Thunder;
    if (among({127, 204, 206})) return Element::Shadow;
    if (among({104, 109, 111, 114, 116, 121, 124, 132, 208, 209, 212})) return Element::Stone;
    if (among({112, 118, 122, 128, 129, 135, 202, 203, 207})) return Element::Claw;
    return Element::Blade;
}

constexpr const FightingStyle& styleOf(Element element) {
    return kStyles[static_cast<std::size_t>(element)];
}

constexpr const FightingStyle& styleOf(int image) {
    return styleOf(elementOf(image));
}

}  // namespace talvero::content
