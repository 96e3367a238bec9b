/*
 * Collects extra drops and shows each as a small tip. A drop that arrives with `show` unset waits
 * in the list until showAll() releases it, and build() draws from that list whenever the pop-up
 * opens.
 */
#include "game/activities/extra_drops.h"

#include "protocol/display_name.h"
#include "widgets/count_badge.h"

namespace talvero {
namespace {

class accidentTip : public Fluent<accidentTip, Scope> {
public:
    explicit accidentTip(const ExtraDropRecord& drop) {
        icon("149.png");
        item(drop.ImageId, drop.Quality, drop.code).at({60, 15});
        add<CountBadge>(drop.num).at({70, 28});

        const DisplayName name = DisplayName::split(drop.name);
        label("获得碎片").at({200, 18});
        label(name.title).fitted(290).at({200, 52});
        label(name.name).fitted(290).at({200, 84});
    }
};

}  // namespace

void ExtraDrops::add(ExtraDropRecord drop) {
    // Reads the flag from the stored record, as `drop` has been moved from by then.
    if (accidentS.emplace_back(std::move(drop)).show) open();
}

void ExtraDrops::showAll() {
    for (ExtraDropRecord& drop : accidentS) drop.show = true;
    if (!accidentS.empty()) open();
}

void ExtraDrops::clearAccidentS() {
    accidentS.clear();
    close();
}

void ExtraDrops::build(Scope& ui) {
    // The dimming stays a layer below, so that the summoning result keeps its buttons.
    Scope& tips = ui.groupOn(LAYER_SYSTEM);
    for (std::size_t i = 0; i < accidentS.size(); ++i) {
        if (!accidentS[i].show) continue;
        // The place follows the index in the whole list: the second drop stands at 797 even while
        // the first is held back.
        tips.add<accidentTip>(accidentS[i]).at({56, i == 1 ? 797 : 655}).onTap([this] { clearAccidentS(); });
    }
}

}  // namespace talvero
