/*
 * Describes the pills in a fixed table, checks which of them the pack holds, and lets the player
 * tick one in a popup. `init` stores the callback, sets the first tick and opens the popup.
 * Confirming closes it and passes the ticked pill on, while the close button and the way to the
 * shop leave the callback uncalled.
 */
#include "game/creatures/pill_chooser.h"

#include "game/common/pack_store.h"
#include "game/common/routes.h"

namespace talvero {
namespace {

/// In the order of `DevourPill`.
constexpr PillKind kPills[] = {
    {DevourPill::None, 0, 0, 0, "不使用吞噬丹,吞噬50%经验", "未使用吞噬丹获50%经验"},
    {DevourPill::Junior, 10020001, 508, 1, "使用普通吞噬丹吞噬80%经验", "使用初级吞噬丹获80%经验"},
    {DevourPill::Advanced, 10020002, 509, 2, "使用高级吞噬丹吞噬100%经验", "使用高级吞噬丹获100%经验"},
};

int pillsHeld(const PillKind& pill) {
    int count = 0;
    for (const ItemRecord& item : packStore().items()) {
        if (item.code == pill.code) count = std::max(item.counts, 0);
    }
    return count;
}

}  // namespace

const PillKind& pillKind(DevourPill type) {
    // Indexed by the value of the enum, so a new pill needs its row at the matching place in
    // `kPills`.
    return kPills[static_cast<int>(type)];
}

std::optional<DevourPill> pillOfCode(int code) {
    // `None` is left out, or code 0 would count as a pill.
    for (const DevourPill type : {DevourPill::Junior, DevourPill::Advanced}) {
        if (pillKind(type).code == code) return type;
    }
    return std::nullopt;
}

bool isAvailable(DevourPill type) {
    return type == DevourPill::None || pillsHeld(pillKind(type)) > 0;
}

DevourPill bestPill() {
    for (const DevourPill type : {DevourPill::Advanced, DevourPill::Junior}) {
        if (isAvailable(type)) return type;
    }
    return DevourPill::None;
}

void PhagocytosisTip::init(std::function<void(DevourPill)> chosen) {
    chosen_ = std::move(chosen);
    // `bestPill` gives only what is available, so the pill ticked at first has a box in its row.
    ticks_.assign({bestPill()});
    open();
}

void PhagocytosisTip::build(Scope& ui) {
    ui.at({8, 300}).icon("107.png");
    // The rows start at 24, 146 and 268.
    for (double y = 24; const DevourPill type : {DevourPill::Junior, DevourPill::Advanced, DevourPill::None}) {
        buildRow(ui.group().at({22, y}), pillKind(type));
        y += 122;
    }
    ui.button("确认").at({140, 398}).onTap([this] {
        close();
        chosen_(*ticks_.first());
    });
    ui.button("关闭").at({366, 398}).onTap([this] { close(); });
}

void PhagocytosisTip::buildRow(Scope& row, const PillKind& pill) {
    row.label(pill.offer).fitted(330).anchoredAt({0, 0.5}, {120, 59});
    if (pill.type != DevourPill::None) {
        row.item(pill.imageID, pill.quality).at({6, 6});
        row.icon("112.png").at({62, 82});
        row.label(std::to_string(pillsHeld(pill)), F21).fitted(44).centredAt({86, 96});
    }
    // Without a box, a pill that the pack lacks cannot be ticked.
    if (isAvailable(pill.type)) {
        ticks_.box(row, pill.type).at({484, 31});
        return;
    }
    row.button("购买").at({454, 32}).onTap([this] {
        close();
        openShop();
    });
}

}  // namespace talvero
