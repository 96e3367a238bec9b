/*
 * Lists an auto-fight's gains in a popup: text lines first, then item rows, stacked in one scroll
 * area. show() stores the result before opening, because build() reads everything from data.
 */
#include "game/tower/auto_fight_ui.h"

#include "game/pack/award_popups.h"
#include "widgets/scroll_controller.h"

namespace talvero {

void TowerAutoFightUI::show(AutoFightResultRecord result) {
    data = std::move(result);
    open();
}

void TowerAutoFightUI::build(Scope& ui) {
    constexpr double kLinePitch = 30, kRowPitch = 121;
    ui.at({54, 300});
    ui.icon("77.png");
    ui.label(data.titleDesp).fitted(460).at({35, 66});
    ui.button("确定").at({215, 380}).onTap([this] { close(); });

    ScrollController& area = ui.add<ScrollController>(Rect{47, 110, 460, 256});
    double y = 0;
    for (const std::string& text : data.obtains) {
        const GTextField& line = area.content().label(text).wrapped(420).at({0, y});
        // Advances by the wrapped line count, so a text that wraps to three lines takes 90 and the
        // next starts below it.
        y += kLinePitch * static_cast<double>(line.lineCount());
    }
    for (const ItemIconRecord& item : data.obtainItems) {
        const AwardEntryRecord entry{
            AwardEntryRecord::kItem, item.imageID, item.name, item.quality, item.code, item.counts};
        area.content().add<ShowsData>(entry).at({0, y});
        y += kRowPitch;
    }
    area.setScrollContainerH(y);
}

}  // namespace talvero
