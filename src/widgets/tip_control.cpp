/*
 * Shows one item in a pop-up window, laid out by the type of its record. `show` keeps a copy of
 * the record before opening, since `build` reads everything from it. A creature gets only a larger
 * frame and the button.
 */
#include "widgets/tip_control.h"

#include <fmt/format.h>

#include "core/util.h"
#include "widgets/description_text.h"
#include "widgets/scroll_controller.h"

namespace talvero {

void TipControl::show(const ItemRecord& record, bool closable) {
    if (isOpen()) return;
    record_ = record;
    open();
    // The button exists only after `open` has run `build`.
    if (closable) closeBtn->onTap([this] { close(); });
}

void TipControl::build(Scope& ui) {
    using namespace GameConfig;
    const bool creature = record_.mainType == TYPE_PET;
    const Size size = creature ? Size{626, 677} : Size{543, 450};
    ui.frame(size);
    closeBtn = ui.button("关闭").at({std::floor(size.w / 2 - 58), size.h - 70});
    if (creature) return;

    const bool fragment = record_.mainType == TYPE_CHIP;
    const bool levelled = record_.mainType == TYPE_ANTIQUE || record_.mainType == TYPE_BOOK;
    ui.icon("9.png").at({22, 19});
    ui.item(record_.imageID, record_.quality, Util::isPetFragment(record_.code) ? record_.code : 0).at({89, 19});
    ui.label(fragment ? record_.title : record_.name).fitted(300).at({209, 19});
    // A fragment shows its title above its name; for other items this second line stays empty.
    ui.label(fragment ? record_.name : "").fitted(300).at({209, 53});
    ui.label(levelled ? fmt::format("等级 {}", record_.level) : fmt::format("数量 {}", record_.counts)).at({209, 93});

    ScrollController& description = ui.add<ScrollController>(Rect{30, 146, 498, 226});
    description.content().add<ShuoMingTip>(record_.descrip, 460);
    // Measures the content, so it has to come after the text is added.
    description.updateScroll();
}

}  // namespace talvero
