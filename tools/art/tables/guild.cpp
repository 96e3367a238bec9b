#include "art/painters.h"

namespace talvero::art {
namespace {

Painter label(Point leftMiddle, std::string text) {
    return [=](Canvas& c) { c.text(text, leftMiddle, {.color = kBronze.darker(0.15), .align = Align::kLeft}); };
}

/// A pavilion hung with lanterns, above a quiet ground for the two buttons.
void guildHall(Canvas& c) {
    c.paint(c.box(), landscape(scenery(0), 8, 0.46));
    pine(c, {62, 352}, 170, kTeal, 3);
    pine(c, {512, 358}, 190, kTeal, 6);
    c.glow({95, 318, 380, 50}, kInk.alpha(0.4));
    c.fill(Box(215, 140, 140, 70), kRed.darker(0.35));
    const Box hall(160, 220, 250, 112);
    c.fill(hall, vertical(hall, {kTan.darker(0.35), kCream}));
    wood(c, {250, 256, 70, 76}, kWood);
    c.stroke(polyline({{285, 256}, {285, 332}}), kInk, 2);
    for (const double x : {160, 238, 332, 410}) {
        const Box pillar(x - 7, 220, 14, 112);
        c.fill(pillar, horizontal(pillar, {kRed.darker(0.3), kRed.lighter(0.15), kRed.darker(0.4)}));
    }
    c.fill(rounded({135, 330, 300, 16}, 3), sheen({135, 330, 300, 16}, kAsh));
    roof(c, {110, 178, 350, 62}, kTeal);
    roof(c, {175, 88, 220, 60}, kTeal);
    c.text("聚义堂", {285, 164}, gilt(26));
    for (const double x : {199, 371}) c.emoji("🏮", {x, 268}, 46);
    c.paint({95, 14, 380, 58}, ribbon("独行虽快  众行方远"));
    c.stroke(c.box().inset(1), kBronze, 3);
}

/// Square-cornered, because its file has no transparency and it lies on the panel's pattern.
void titleStrip(Canvas& c) {
    c.fill(c.box(), vertical(c.box(), {kCream.lighter(0.12), kCream, kCream.darker(0.06)}));
    c.stroke(c.box().inset(1), kBronze, 3);
    c.stroke(c.box().inset(5), kGold, 1);
}

void rows(Pack& pack) {
    const Color lit = kGold.lighter(0.62), dimmed = kAsh.lighter(0.5);
    pack.add(icon("139.jpg"), {570, 126}, row());                                          // a member
    pack.add(icon("140.jpg"), {570, 126}, row(lit));                                       // the player
    pack.add(icon("141.jpg"), {570, 106}, layers({row(), at({12, 12, 88, 78}, well())}));  // a guild
    pack.add(icon("142.jpg"), {570, 93}, row(dimmed));                                     // a task out of reach
    pack.add(icon("143.jpg"), {570, 93}, row());                                           // a task
    pack.add(icon("146.jpg"), {570, 126}, row());                                          // a shop item
    pack.add(icon("147.jpg"), {570, 106}, layers({row(), at({18, 23, 58, 58}, symbol("✉️"))}));  // an applicant
    // A donation; it lies on a dialog, so its corners are cream.
    pack.add(icon("138.jpg"), {480, 82},
             layers({[](Canvas& c) { c.fill(c.box(), kCream); }, row(kPaper), at({16, 16, 46, 46}, symbol("🧧"))}));
}

void screens(Pack& pack) {
    pack.add(icon("137.jpg"), {570, 588}, guildHall);

    pack.add(icon("144.jpg"), {570, 130}, row());
    pack.add(icon("161.png"), {240, 40}, heading("公会公告"));
    pack.add(icon("150.jpg"), {570, 170}, well(kCream));
    pack.add(icon("162.png"), {240, 40}, heading("公会日志"));
    pack.add(icon("145.jpg"), {570, 315}, row());
    pack.add(icon("151.jpg"), {570, 54}, layers({plate(), at({14, 8, 38, 38}, symbol("🎖️"))}));

    pack.add(icon("149.jpg"), {590, 50}, titleStrip);
    pack.add(icon("160.png"), {286, 54}, plate(kTeal.darker(0.25)));
}

/// Each is laid over a whole dialog, and carries the captions of the figures drawn on it.
void dialogs(Pack& pack) {
    pack.add(
        icon("155.png"), {544, 350},
        layers({at({72, 24, 400, 48}, heading("创建公会")), at({92, 88, 360, 56}, well()), label({92, 180}, "创建条件"),
                label({92, 226}, "创建费用"), at({208, 212, 28, 28}, coin()), at({332, 212, 28, 28}, coin(kSilver))}));
    pack.add(icon("156.png"), {544, 450},
             layers({at({72, 24, 400, 48}, heading("个人信息")), label({200, 108}, "名称"), label({200, 146}, "职位"),
                     label({200, 184}, "贡献"), label({46, 232}, "个性签名"), at({42, 252, 460, 102}, well())}));
    pack.add(icon("157.png"), {544, 350},
             layers({at({72, 24, 400, 48}, heading("任务完成")), at({32, 82, 480, 174}, well()),
                     at({36, 89, 160, 160}, halo())}));
}

}  // namespace

void guildTable(Pack& pack) {
    rows(pack);
    screens(pack);
    dialogs(pack);
}

}  // namespace talvero::art
