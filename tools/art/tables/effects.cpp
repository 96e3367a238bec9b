// The effect clips. An effect is anchored at the feet of its figure; a projectile at its head, flying upwards.

#include "content/effects.h"

#include <fmt/format.h>

#include "art/painters.h"

namespace talvero::art {
namespace {

using content::Element;

// Builds the moving clips of a fight. Small factories return an Animation, a function that paints
// one moment t on a canvas, and together stacks several of them into one clip. A ClipPlan adds the
// cell size, the anchor and the number of cells. effectsTable reads most clip numbers from the
// fighting style of each element, so the files follow the content data, and adds a few clips under
// fixed numbers. The formulas are written for t between 0 and 1.
constexpr Color kSteel = rgb(0x8FD0FF), kEarth = rgb(0xE0A040), kBlood = rgb(0xFF4A3C), kFire = rgb(0xFF6A1E),
                kIce = rgb(0x48B8FF), kLeaf = rgb(0x5CD846), kLightning = rgb(0xFFD92E), kGloom = rgb(0xB45CFF);

// The anchor is in pixels of the cell: centred, with 40 pixels left below the feet for what
// spreads over the ground.
const ClipPlan kOnFigure{.cell = {240, 240}, .anchor = {120, 200}, .cells = 8};
const ClipPlan kGrand{.cell = {340, 340}, .anchor = {170, 262}, .cells = 10};
// Shares cell and anchor with kGrand and differs in having 12 cells, not 10.
const ClipPlan kPrelude{.cell = {340, 340}, .anchor = {170, 262}, .cells = 12};
// The head sits near the top, which leaves 140 pixels below it for the tail.
const ClipPlan kMissile{.cell = {110, 190}, .anchor = {55, 50}, .cells = 4, .framesPerCell = 1};

Animation together(std::vector<Animation> animations) {
    return [=](Canvas& c, double t) {
        // Paints in list order, so a later animation covers an earlier one.
        for (const Animation& animation : animations) animation(c, t);
    };
}

/// Rings that spread over the ground, and what they kick up.
Animation shockwave(Color color, double footing) {
    return [=](Canvas& c, double t) {
        const Point foot = c.box().at(0.5, footing);
        // The outer ring grows from 0.25 to 0.95 of the width, the inner one from 0.1 to 0.65.
        // Both thin out with 1 - t and are gone at the end.
        for (const double reach : {0.25 + 0.7 * t, 0.1 + 0.55 * t}) {
            const Shape ring = ellipse(around(foot, c.width() * reach, c.width() * reach * 0.3));
            c.stroke(ring, color.alpha(0.5 * (1 - t)), 12 * (1 - t));
            c.stroke(ring, kWhite.alpha(1 - t), 4 * (1 - t));
        }
        // The fixed seed repeats the same numbers at every t, so each chip keeps its course from
        // frame to frame. One more draw in the loop would change the course of the chips after it.
        Random random(5);
        for (int i = 0; i < 12; ++i) {
            // The factor t * (1.2 - t) throws a chip up and lets it sink: it peaks at 0.36 when t
            // = 0.6 and falls back to 0.2 at the end.
            const Point chip = foot + Point(random(-0.42, 0.42) * c.width() * t, -random(60, 260) * t * (1.2 - t));
            c.fill(starShape(chip, 8 * (1 - t) + 2, 5 * (1 - t) + 1, 3), color.darker(random(0, 0.4)).alpha(1.2 - t));
        }
    };
}

/// Three rakes side by side.
void clawMarks(Canvas& c, double t) {
    // The rakes reach full length at t = 0.22, while their strength peaks near 0.44 and then
    // fades, so they are cut fast and linger.
    const double swell = std::sin(kPi * (0.15 + 0.8 * t)), drawn = std::fmin(1, 0.45 + 2.5 * t);
    c.glow(c.box().inset(30), kBlood.alpha(0.5 * swell));
    for (const double side : {-1, 0, 1}) {
        const Point from = c.box().at(0.72 + 0.14 * side, 0.16 + 0.08 * side);
        const Point to = from + Point(-0.44 * c.width(), 0.66 * c.height()) * drawn;
        // From wide and dark to narrow and white; in another order the wide leaf would bury the
        // thin ones.
        c.fill(leaf(from, to, 24, 12), kBlood.darker(0.4).alpha(0.6 * swell));
        c.fill(leaf(from, to, 14, 12), kBlood.alpha(swell));
        c.fill(leaf(from, to, 5, 12), kWhite.alpha(swell));
    }
}

/// A shining head with a flickering tail.
Animation comet(Color color, std::string emoji) {
    return [=](Canvas& c, double t) {
        // Reads the anchor from kMissile, so a comet fits only a clip that uses that plan.
        const Point head = kMissile.anchor;
        // Here the seed depends on t, unlike in shockwave: the tail jumps from cell to cell, yet
        // the same t gives the same tail again.
        Random flicker(static_cast<int>(t * 100));
        // The tongues narrow from 22 to 6 and grow paler with i, so the later ones show on top of
        // the broad ones.
        for (int i = 0; i < 9; ++i) {
            const Point end = head + Point(flicker(-20, 20), flicker(70, 135));
            c.fill(leaf(head, end, 22 - 2 * i, flicker(-5, 5)), color.lighter(i / 10.0).alpha(0.55));
            if (i % 3 == 0) sparkle(c, end + Point(flicker(-14, 14), -20), 8, color);
        }
        c.glow(around(head, 100, 100), color);
        c.glow(around(head, 56, 56), kWhite);
        if (emoji.empty()) return;
        c.turned(head, t * kTurn / 3, {1, 1}, [&](Canvas&) { c.emoji(emoji, head, 46, kClear); });
    };
}

/// Light gathers around the figure, inside a turning seal.
Animation gathering(Color color, std::string emoji) {
    const Animation seal = [=](Canvas& c, double t) {
        // The seal shrinks from 0.9 to 0.65 of the canvas radius, which draws the light inwards,
        // and is strongest near t = 0.48.
        const double swell = std::sin(kPi * (0.08 + 0.88 * t)), radius = c.radius() * (0.9 - 0.25 * t);
        c.faded(swell, [&](Canvas&) {
            c.turned(c.centre(), t * 2, {1, 1}, [&](Canvas&) {
                for (int ray = 0; ray < 16; ++ray) {
                    const Point way = polar(kTurn * ray / 16, c.radius());
                    c.fill(leaf(c.centre() + way * 0.55, c.centre() + way, ray % 2 ? 5 : 10), color.alpha(0.7));
                }
                c.stroke(circle(c.centre(), radius), color.alpha(0.5), 9);
                c.stroke(circle(c.centre(), radius), color.lighter(0.7), 3);
                c.stroke(starShape(c.centre(), radius, radius * 0.76, 8), color.lighter(0.5), 2.5);
            });
        });
    };
    // Faint in the middle, where the figure has to show through.
    const Animation whirl = [vortex = effect(Motion::kVortex, color, emoji)](Canvas& c, double t) {
        c.faded(0.55, [&](Canvas&) { vortex(c, t); });
    };
    // The footing of 0.78 goes with the anchor of kPrelude, 262 / 340 = 0.77; a plan with other
    // feet needs another value.
    return together({seal, whirl, shockwave(color, 0.78)});
}

// What sets one magical element apart. The motions shape only its cast and hit clips; its
// projectile and prelude use just the colour and the emoji, where an empty text means none.
struct Magic {
    Element element;
    Color color;
    const char* emoji;
    Motion cast, hit;
};

constexpr Magic kMagics[] = {
    {Element::Fire, kFire, "", Motion::kRise, Motion::kFlame},
    {Element::Frost, kIce, "❄️", Motion::kVortex, Motion::kRain},
    {Element::Leaf, kLeaf, "🍃", Motion::kRise, Motion::kVortex},
    {Element::Thunder, kLightning, "⚡", Motion::kVortex, Motion::kBolt},
    {Element::Shadow, kGloom, "", Motion::kVortex, Motion::kBurst},
};

}  // namespace

void effectsTable(Pack& pack) {
    const auto add = [&](int number, const ClipPlan& plan, Animation animation) {
        pack.clip(fmt::format("effect/mag{}.bswf", number), plan, std::move(animation));
    };
    using content::styleOf;

    const content::FightingStyle &blade = styleOf(Element::Blade), &stone = styleOf(Element::Stone);
    add(blade.cast, kOnFigure, shockwave(kTan, 0.84));
    add(blade.hit, kOnFigure, effect(Motion::kSlash, kSteel));
    add(stone.hit, kOnFigure, together({shockwave(kEarth, 0.84), effect(Motion::kBurst, kEarth)}));
    add(styleOf(Element::Claw).hit, kOnFigure, clawMarks);
    add(blade.prelude, kPrelude, gathering(kGold, ""));
    add(blade.ultimateHit, kGrand, together({effect(Motion::kBurst, kBlood), effect(Motion::kSlash, kGold)}));
    add(stone.ultimateHit, kGrand, together({shockwave(kEarth, 0.78), effect(Motion::kBurst, kEarth, "🪨")}));

    // The names bind by position and have to follow the field order of Magic. cast and hit are
    // motions here, while style.cast and style.hit are clip numbers.
    for (const auto& [element, color, emoji, cast, hit] : kMagics) {
        const content::FightingStyle& style = styleOf(element);
        add(style.cast, kOnFigure, effect(cast, color, emoji));
        add(style.projectile, kMissile, comet(color, emoji));
        add(style.hit, kOnFigure, together({shockwave(color, 0.84), effect(hit, color, emoji)}));
        add(style.prelude, kPrelude, gathering(color, emoji));
    }

    // The marker under a chosen figure, and a box that opens in the tower.
    add(17, {.cell = {198, 100}, .anchor = {99, 50}, .cells = 8, .framesPerCell = 3}, effect(Motion::kRing, kOrange));
    // Fixed numbers like this one must stay clear of those in the fighting styles, because the
    // number alone makes the file name.
    add(24, kGrand, together({effect(Motion::kRise, kGold), effect(Motion::kBurst, kGold, "💎")}));
    // Devouring: the food's essence on its way, and its arrival. Both are anchored at their middle.
    add(18, {.cell = {130, 130}, .anchor = {65, 65}}, effect(Motion::kVortex, kGloom));
    add(25, {.cell = {260, 260}, .anchor = {130, 130}, .cells = 10}, effect(Motion::kBurst, kGold));
    pack.clip("effect/standin.bswf", kOnFigure, effect(Motion::kBurst, kGold));
}

}  // namespace talvero::art
