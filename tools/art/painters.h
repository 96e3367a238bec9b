#pragma once

// Everything a table needs. Each painter fills whatever size it is given.

#include <string>
#include <vector>

#include "art/pack.h"

namespace talvero::art {

// Controls (painters/controls.cpp)

/// A lozenge, light enough for a brown label. With a caption it needs no label. kAsh makes it look switched off.
Halves button(Color tone = kGold, std::string caption = "");
/// A round medallion with a symbol (an emoji or one character), and a caption across its foot.
Halves roundButton(std::string symbol, std::string caption = "", Color tone = kTeal);
/// Any picture as a button: it sinks a little under the finger.
Halves pressable(Painter look);
Halves tab();
/// Square and without transparency, so it also serves as a JPEG.
Halves tickBox();
Halves radio();

// Surfaces (painters/surfaces.cpp)

/// The background of a list row, for brown text. A tint other than cream makes a row stand out.
Painter row(Color tint = kCream);
/// Parchment in a frame of wood and gold: the background of a pop-up. Its edges can be tiled.
Painter panel(Color fill = kCream);
/// A quiet rounded field. A dark colour gives a ground for white or yellow text.
Painter plate(Color fill = kCream);
/// A field that looks sunk into the panel: for input, details, empty slots.
Painter well(Color fill = kTan.lighter(0.45));
/// A gold-edged frame with nothing inside: marks a selection.
Painter outline(Color color = kGold);
Painter ribbon(std::string caption = "", Color tone = kRed);
/// A heading between two flourishes, on nothing.
Painter heading(std::string caption, Color color = kBrown);
/// Large gilt letters on a splash of ink, optionally between two emoji.
Painter banner(std::string title, Color tone = kRed, std::string emoji = "");
/// A framed scene with a title at the top, an emoji in the middle and lines of text at the foot.
Painter card(std::string title, std::string emoji, Color tone = kTeal, std::vector<std::string> lines = {});
/// One text, centred or from the left edge, shrunk to fit.
Painter caption(std::string text, Lettering style = {});
/// Several painters, first to last.
Painter layers(std::vector<Painter> painters);
/// A painter in part of the picture.
Painter at(Box box, Painter painter);

// Marks (painters/marks.cpp)

/// An emoji on nothing.
Painter symbol(std::string emoji);
/// An emoji or one character on a gold-rimmed disc.
Painter emblem(std::string symbol, Color tone = kTeal);
/// White characters on a small lacquer tag.
Painter badge(std::string text, Color tone = kRed);
Painter coin(Color metal = kGold);
/// `count` stars side by side, each in an equal share of the width.
Painter stars(int count = 1, Color color = kGold);
/// Characters side by side, each in an equal share of the width.
Painter digits(Color color = kGold, std::string characters = "0123456789");
/// Rays around a glow, to turn behind a prize.
Painter halo(Color color = kGold);
/// A soft ellipse: a shadow, or a light.
Painter blot(Color color = kInk.alpha(0.45));
/// A circle of light on the ground.
Painter groundRing(Color color = kGold);
Painter plusSign(Color color = kJade);

enum class Direction { kRight, kDown, kLeft, kUp };
Painter arrow(Direction direction, Color color = kGold);

// Scenery (painters/landscape.cpp)

struct Scenery {
    Color sky, mist, mountain, ground, foliage;
};

inline constexpr int kSceneries = 23;
/// The palette of map 0 to 22; other numbers wrap round.
Scenery scenery(int number);
/// A whole palette mixed from one colour.
Scenery scenery(Color tone);
/// Sky and ranges of mountains that end in mist at the bottom edge.
Painter mountains(Scenery scenery, int seed = 0);
/// Mountains above `horizon` (a fraction of the height) and open ground with a trail below it.
Painter landscape(Scenery scenery, int seed = 0, double horizon = 0.32);
/// Pale ink mountains on nothing, to lay over parchment.
Painter watermark(Color color = kBronze, int seed = 0);

// Figures (painters/figures.cpp, painters/traveller.cpp)

/// An emoji on a ground in the colour of its quality: an item's picture.
Painter itemTile(std::string emoji, Color tone);
/// An arched card with a scene and an emoji: a creature's figure.
Painter figureCard(std::string emoji, Color tone, int seed, bool large = false);

struct Costume {
    Color robe, sash;
    bool longHair = false;
};

/// A traveller in a robe, facing right. `phase` runs from 0 to 1 through a breath or a stride.
Painter traveller(Costume costume, double phase = 0, bool running = false);

// Effects (painters/effects.cpp)

enum class Motion {
    kBurst,   ///< a flash, and sparks that fly apart
    kSlash,   ///< crossing cuts
    kRise,    ///< motes that float up from the ground
    kRain,    ///< streaks that fall and splash
    kVortex,  ///< arcs that whirl inwards
    kBolt,    ///< lightning from above
    kFlame,   ///< tongues of fire
    kRing,    ///< a ring on the ground; loops
};

/// Painted about the middle of the cell. An emoji, when given, rides on the larger particles.
Animation effect(Motion motion, Color color, std::string emoji = "");

// Strokes that painters share, also of use in a table's own lambda (painters/ornaments.cpp)

/// Light from above on metal or lacquer.
Ink sheen(Box box, Color color);
/// A raised gold line along a shape.
void gild(Canvas& canvas, const Shape& shape, Box bounds, double width = 3);
/// A filled shape with a dark outline.
void inked(Canvas& canvas, const Shape& shape, const Ink& ink);
void wood(Canvas& canvas, Box box, Color color = kWood);
/// A curling cloud.
void cloud(Canvas& canvas, Point centre, double width, Color color);
/// A key-pattern curl in each corner of the box.
void cornerKeys(Canvas& canvas, Box box, double size, Color color);
void sparkle(Canvas& canvas, Point centre, double radius, Color color = kWhite);
void pine(Canvas& canvas, Point foot, double height, Color foliage, int seed);
/// A tiled roof with upturned eaves that fills the box.
void roof(Canvas& canvas, Box box, Color tiles);
/// Cream-to-gold letters with a dark outline.
Lettering gilt(double size, Color outline = kInk);

}  // namespace talvero::art
