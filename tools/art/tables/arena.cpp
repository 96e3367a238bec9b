// The arena ladder and its two dialogs. The captions stand beside the values that the screens write.

#include "art/painters.h"

namespace talvero::art {
namespace {

/// A caption for the value to its right, placed like a line of body text.
Painter tag(int x, int y, std::string text) {
    return at({x, y, 130, 30},
              caption(std::move(text), {.size = 20, .color = kBronze.darker(0.25), .align = Align::kLeft}));
}

Painter standingRow(Color tint, std::vector<Painter> tags) {
    return layers({row(tint), at({12, 16, 66, 94}, well()), at({12, 24, 66, 28}, caption("排名", {.size = 20})),
                   layers(std::move(tags))});
}

Painter exchangeResult() {
    return layers({panel(), at({72, 20, 400, 46}, heading("兑换成功")), at({36, 76, 472, 180}, well()),
                   at({40, 78, 176, 176}, halo()), tag(230, 102, "本次获得"), tag(230, 152, "现在拥有"),
                   tag(230, 202, "剩余积分")});
}

Painter attemptsItem() {
    return layers({panel(), at({71, 20, 400, 46}, heading("增加挑战次数")), at({36, 76, 470, 180}, well()),
                   tag(220, 130, "拥有数量")});
}

}  // namespace

void arenaTable(Pack& pack) {
    pack.add(icon("7.jpg"), {572, 52}, plate());
    pack.add(icon("4.png"), {130, 49}, button(kJade.lighter(0.3), "我的位置"));
    pack.add(icon("69.png"), {44, 44}, pressable(plusSign()));
    pack.add(icon("9.jpg"), {572, 128},
             standingRow(kCream, {tag(200, 49, "阅历"), tag(295, 49, "战力"), tag(200, 84, "每10分钟积分")}));
    pack.add(icon("11.jpg"), {572, 128},
             standingRow(kGold.lighter(0.5), {tag(295, 14, "积分"), tag(90, 49, "阅历"), tag(295, 49, "战力")}));
    pack.add(icon("12.jpg"), {572, 128}, layers({row(), tag(420, 16, "积分")}));
    pack.add(icon("16.png"), {544, 350}, exchangeResult());
    pack.add(icon("61.png"), {542, 350}, attemptsItem());
}

}  // namespace talvero::art
