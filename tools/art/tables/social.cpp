// Mail, chat and friends.

#include "art/painters.h"

namespace talvero::art {
namespace {

constexpr Size kLetter{542, 480};

/// A dialog whose text stands on a sheet of letter paper.
Painter letter(Box sheet, Color paper, std::string emoji) {
    // The panel fills the whole canvas, so it has to come first, and whatever a caller adds has to
    // be layered after this painter.
    return [=](Canvas& c) {
        c.paint(c.box(), panel(kCream.mixed(kPaper, 0.6)));
        c.paint(sheet, well(paper));
        // Stays 3 inside the sheet at the sides and the bottom: for a sheet ending at 388 it runs
        // from 295 to 385.
        c.paint({sheet.x + 3, sheet.bottom() - 93, sheet.w - 6, 90}, watermark(kTeal.alpha(0.6), 2));
        cornerKeys(c, sheet.inset(7), 8, kRed.alpha(0.5));
        c.emoji(emoji, {62, 50}, 42);
        cloud(c, {474, 52}, 56, kBronze.alpha(0.6));
    };
}

}  // namespace

void socialTable(Pack& pack) {
    const Box sheet(34, 84, 474, 304);
    pack.add(icon("227.png"), kLetter, letter(sheet, kCream, "✉️"));
    pack.add(icon("125.png"), kLetter, letter(sheet, kWhite, "🖌️"));
    // The sheet is shorter here, ending at 254, to make room for the heading from 258 and the
    // attachment well from 290 to 394.
    pack.add(icon("226.png"), kLetter,
             layers({letter({28, 84, 486, 170}, kCream, "🎁"), at({28, 258, 486, 30}, heading("附件")),
                     at({28, 290, 486, 104}, well())}));
    pack.add(icon("225.png"), {570, 126}, row());
    pack.add(icon("124.png"), {46, 46}, emblem("", kGold.lighter(0.2)));

    pack.add(icon("257.png"), {160, 52}, layers({plate(), at({8, 4, 44, 44}, symbol("📯"))}));
    pack.add(icon("258.png"), {500, 38}, layers({plate(kInk.alpha(0.78)), at({14, 4, 30, 30}, symbol("💬"))}));

    pack.add(icon("132.jpg"), {570, 67}, row());
    pack.add(icon("133.jpg"), {570, 48}, layers({well(), at({12, 7, 34, 34}, symbol("⚡"))}));
    pack.add(icon("153.png"), {460, 52}, layers({well(kWhite), at({10, 10, 32, 32}, symbol("🔍"))}));
}

}  // namespace talvero::art
