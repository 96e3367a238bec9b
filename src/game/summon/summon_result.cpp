/*
 * Shows what a summon brought as a popup with one prize at a time. initPanel() turns the server's
 * entries into prizes by looking each one up in the pack store, build() draws the prize at
 * curIndex, and the arrows move that index and rebuild. onSummon() ties a summon button to the
 * panel, so that the panel can press it again.
 */
#include "game/summon/summon_result.h"

#include <fmt/format.h>

#include "game/common/pack_store.h"
#include "game/common/routes.h"
#include "game/pack/pack_view.h"
#include "game/summon/summon_view.h"
#include "widgets/top_ui.h"

namespace talvero {
namespace {

// A template because creatures and items come as separate record types that share these field
// names. A null record gives no prize, and a count of 0 gives no "x" suffix.
template <class Record>
std::optional<HaloPrize> prizeOf(const SummonResultEntry& entry, const Record* record) {
    if (!record) return std::nullopt;
    const std::string count = entry.count > 0 ? fmt::format("   x{}", entry.count) : "";
    return HaloPrize{.isCreature = entry.type == SummonResultEntry::kCreature,
                     .imageID = record->imageID,
                     .quality = record->quality,
                     .caption = fmt::format("{} · {}{}", record->title, record->name, count),
                     .stars = record->quality};
}

/// The summon screen drops out of the way back. If the player came from the pack, that keeps the way back it has.
void goToPack(PackUIView::Tab tab) {
    PackUIView::getInstance().openPackType(tab);
    navigator().setCurrentView(PackUIView::getInstance(), HuanLingView::getInstance().preView);
}

}  // namespace

void onSummon(GSimpleButton& button, Action send) {
    button.onTap([&button, send = std::move(send)] {
        // The panel must know the button before the request goes out, since the reply opens it and
        // build() then decides whether to offer a repeat.
        HuanLingResult::getInstance().offerRepeat(button);
        send();
    });
}

void HuanLingResult::initPanel(const std::vector<SummonResultEntry>& entries) {
    std::vector<Result> results;
    for (const SummonResultEntry& entry : entries) {
        const auto prize = entry.type == SummonResultEntry::kCreature ? prizeOf(entry, packStore().pet(entry.id))
                                                                      : prizeOf(entry, packStore().item(entry.id));
        if (prize) results.push_back({*prize, entry.btnType});
    }
    if (results.empty()) return;
    results_ = std::move(results);
    // build() reads results_[curIndex] unchecked, so an index left over from a longer list must
    // not survive.
    curIndex = 0;
    open();
}

void HuanLingResult::build(Scope& ui) {
    // The wait overlay, the extra drops and the tutorial's marks share this layer, and belong above the panel.
    ui.parent()->addChildAt(ui, 0);
    ui.hold(TopUIControl::getInstance().addMaskBG(ui));

    const HaloPrize& prize = results_[curIndex].prize;
    HaloPanel::build(ui, prize).at({52, 226});
    ui.label(prize.isCreature ? "获得契兽" : "获得碎片").at(HaloPanel::kTitle);
    if (results_.size() > 1) buildArrows(ui);
    buildButtons(ui);
}

void HuanLingResult::buildArrows(Scope& ui) {
    const auto turnBy = [this](std::size_t steps) {
        curIndex = (curIndex + steps) % results_.size();
        rebuild();
    };
    // The index is unsigned, so a step back is a step forward by size - 1: with 3 results, 0
    // becomes (0 + 2) % 3 = 2.
    ui.iconButton("114.png").centredAt({52, 170}).onTap([this, turnBy] { turnBy(results_.size() - 1); });
    ui.iconButton("114.png").mirrored().centredAt({488, 170}).onTap([turnBy] { turnBy(1); });
}

void HuanLingResult::buildButtons(Scope& ui) {
    const bool toPets = results_[curIndex].packTab == SummonResultEntry::kCreature;
    ui.button(toPets ? "契兽背包" : "碎片背包", "11.png").at({32, HaloPanel::kButtonsY}).onTap([this, toPets] {
        close();
        goToPack(toPets ? PackUIView::TYPE_QS : PackUIView::TYPE_SP);
    });
    // Two things can be missing: the offer itself, which leaves the button out, and the origin at
    // the time of the tap, when the panel merely closes. The dispatched click runs the origin's
    // own handler, so a travel decides afresh between free and paid.
    if (repeat_) {
        ui.button("继续召唤", "11.png").at({211, HaloPanel::kButtonsY}).onTap([this, origin = *repeat_] {
            close();
            if (origin) origin->dispatch(EventType::Click);
        });
    }
    closeBtn_ = ui.button("关闭").at({390, HaloPanel::kButtonsY}).onTap([this] { close(); });
}

void HuanLingResult::closed() {
    clearExtraDrops();
}

}  // namespace talvero
