#pragma once

#include "widgets/scroll_controller.h"

namespace talvero {

/// A title bar that unfolds into a page.
class FoldingRow : public Scope {
public:
    bool isOpen() const { return page_.visible(); }
    void setOpen(bool open);
    double getHight() const { return isOpen() ? infoH : 64; }

protected:
    explicit FoldingRow(std::string_view title);

    Scope& page_ = group().at({7, 52}).shown(false);
    Scope& bar_ = group();
    /// The height when open. The row stays closed until it is known.
    double infoH = 0;

private:
    friend class FoldingList;
    Ref<GBitmap> sign_;
};

/// Folding rows, one below the other. They differ in height, so they do not go into a `RowList`.
class FoldingList : public ScrollController {
public:
    enum class Opens { Several, OneAtATime };

    FoldingList(const Rect& area, Opens opens) : ScrollController(area), opens_(opens) {}

    /// The row takes its place at the next `updataScrollHight`.
    template <class Row, class... Args>
    Row& addRow(Args&&... args) {
        Row& row = content().add<Row>(std::forward<Args>(args)...);
        row.bar_.onTap([this, &row] { toggle(row); });
        return row;
    }
    /// Stacks the rows again, after some have come or gone.
    void updataScrollHight();

private:
    void toggle(FoldingRow& tapped);

    Opens opens_;
};

}  // namespace talvero
