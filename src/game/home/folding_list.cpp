#include "game/home/folding_list.h"

#include "core/util.h"

namespace talvero {

FoldingRow::FoldingRow(std::string_view title) {
    bar_.icon("218.png");
    sign_ = bar_.icon("220.png").at({10, 10});
    bar_.label(title, F7).fitted(355).anchoredAt({0, 0.5}, {65, 27.5});
}

void FoldingRow::setOpen(bool open) {
    page_.setVisible(open && infoH > 0);
    sign_->load(iconUrl(isOpen() ? "219.png" : "220.png"));
}

void FoldingList::toggle(FoldingRow& tapped) {
    // A row whose page has not arrived yet cannot open, so its tap leaves the others as they are.
    if (tapped.infoH <= 0) return;
    const bool opening = !tapped.isOpen();
    if (opens_ == Opens::OneAtATime) {
        for (DisplayObject* row : content().children()) static_cast<FoldingRow*>(row)->setOpen(false);
    }
    tapped.setOpen(opening);
    updataScrollHight();
}

void FoldingList::updataScrollHight() {
    double y = 0;
    for (DisplayObject* row : content().children()) {
        row->setY(y);
        y += static_cast<FoldingRow*>(row)->getHight();
    }
    setScrollContainerH(y);
}

}  // namespace talvero
