#pragma once

#include "widgets/screen.h"

namespace talvero {

struct MenuEntry {
    std::string label;
    /// The menu stays open unless the action closes it. An entry without an action only closes it.
    Action action;
    /// By default a narrow button for up to two characters and a wide one for more.
    std::string imageName;
};

/// A column of buttons under a title.
class ActionMenu : public Popup {
public:
    /// The window grows beyond `size` to hold its entries; the last of them stands at its foot.
    void show(std::string title, std::vector<MenuEntry> entries, Size size = {254, 0}, std::string subtitle = {});

private:
    void build(Scope& ui) override;

    std::string title_, subtitle_;
    std::vector<MenuEntry> entries_;
    Size size_;
};

}  // namespace talvero
