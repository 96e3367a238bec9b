/*
 * Keeps only the rows in view as sprites, whatever the length of the list. `scrolled` compares the
 * visible range with `built_`, drops rows that have left it and builds those that are new.
 */
#include "widgets/row_list.h"

namespace talvero {

RowList& RowList::showRows(std::size_t count, std::function<void(Scope&, std::size_t)> build) {
    content().clear();
    built_.clear();
    count_ = count;
    build_ = std::move(build);
    setScrollContainerH(static_cast<double>(count) * pitch_);
    if (!touching_) setContentY(contentY());
    return *this;
}

void RowList::refresh() {
    content().clear();
    // `built_` holds plain pointers to rows in the content, so the two are emptied together.
    built_.clear();
    scrolled();
}

void RowList::scrolled() {
    const auto index = [this](double rows) { return static_cast<std::size_t>(std::clamp<double>(rows, 0, count_)); };
    // With a pitch of 50, a view 200 high and the content at -120, this gives 2 and 7: rows 2 to
    // 6, partly visible ones included.
    const std::size_t begin = index(std::floor(-contentY() / pitch_)),
                      end = index(std::ceil((view_.h - contentY()) / pitch_));
    std::erase_if(built_, [&](const auto& entry) {
        const bool gone = entry.first < begin || entry.first >= end;
        if (gone) content().remove(entry.second);
        return gone;
    });
    for (std::size_t i = begin; i < end; ++i) {
        if (built_.contains(i)) continue;
        Scope& row = content().group().at({0, static_cast<double>(i) * pitch_});
        built_[i] = &row;
        build_(row, i);
    }
}

}  // namespace talvero
