#pragma once

#include <map>

#include "widgets/scroll_controller.h"

namespace talvero {

/// A list of rows at a fixed pitch that builds only those in view, so a row may be built again at any time: whatever it
/// shows comes from its record (or from `Ticks`), never from an earlier life of its widgets.
class RowList : public ScrollController {
public:
    RowList(const Rect& area, double pitch) : ScrollController(area), pitch_(pitch) {}

    /// Replaces the rows and keeps the scroll position. The list keeps the records, and calls
    /// `build(Scope& row, const Record&)` for each one that comes into view.
    template <class Record, class Builder>
    RowList& show(std::vector<Record> records, Builder build) {
        const auto kept = std::make_shared<const std::vector<Record>>(std::move(records));
        return showRows(kept->size(), [kept, build](Scope& row, std::size_t index) { build(row, (*kept)[index]); });
    }
    RowList& showRows(std::size_t count, std::function<void(Scope& row, std::size_t index)> build);
    /// Builds the rows in view again.
    void refresh();
    RowList& toTop() {
        setContentY(0);
        return *this;
    }

    std::size_t count() const { return count_; }
    /// The first widget of a kind in a row, for the tutorial; null while the row is out of view.
    template <class Widget>
    Widget* find(std::size_t index) const {
        const auto row = built_.find(index);
        if (row == built_.end()) return nullptr;
        for (DisplayObject* child : row->second->children()) {
            if (auto* widget = dynamic_cast<Widget*>(child)) return widget;
        }
        return nullptr;
    }

private:
    void scrolled() override;

    double pitch_;
    std::size_t count_ = 0;
    std::function<void(Scope&, std::size_t)> build_;
    std::map<std::size_t, Scope*> built_;
};

/// Which rows of a list are ticked, by their records' ids, in the order of ticking. It outlives the rows.
template <class Id = int>
class Ticks {
public:
    enum Mode {
        Several,
        /// Ticking one unticks the other.
        One,
        /// As `One`, and the ticked one cannot be unticked.
        Radio
    };

    explicit Ticks(Mode mode = Several) : mode_(mode) {}

    /// Adds the tick box of a record to its row.
    GSelectButton& box(Scope& row, const Id& id, std::string_view imageName = "48.jpg") {
        GSelectButton& button = row.add<GSelectButton>(imageName).at({474, 16});
        button.setCurSelected(has(id));
        button.hold(changed.connect([this, &button, id] { button.setCurSelected(has(id)); }));
        return button.onToggle([this, id](bool on) {
            const bool allowed = on ? !mayTick || mayTick(id) : mode_ != Radio;
            set(id, allowed ? on : !on);
        });
    }

    bool has(const Id& id) const { return std::find(ids_.begin(), ids_.end(), id) != ids_.end(); }
    const std::vector<Id>& ids() const { return ids_; }
    std::optional<Id> first() const { return ids_.empty() ? std::nullopt : std::optional(ids_.front()); }

    /// Those of a list's ids that are ticked, in the list's order.
    std::vector<Id> among(std::vector<Id> listed) const {
        std::erase_if(listed, [this](const Id& id) { return !has(id); });
        return listed;
    }

    void set(const Id& id, bool on) {
        if (on && mode_ != Several) ids_.clear();
        if (!on) std::erase(ids_, id);
        if (on && !has(id)) ids_.push_back(id);
        changed.emit();
    }
    void assign(std::vector<Id> ids) {
        ids_ = std::move(ids);
        changed.emit();
    }
    void clear() { assign({}); }

    /// Asked before a tap ticks a row; it may tell the player why not.
    std::function<bool(const Id&)> mayTick;
    Signal<> changed;

private:
    Mode mode_;
    std::vector<Id> ids_;
};

}  // namespace talvero
