/*
 * Shows a popup with a column of buttons: `show` stores the content and opens the window, and
 * `build` lays it out from those members.
 */
#include "widgets/action_menu.h"

#include "platform/unicode.h"

namespace talvero {

void ActionMenu::show(std::string title, std::vector<MenuEntry> entries, Size size, std::string subtitle) {
    title_ = std::move(title);
    subtitle_ = std::move(subtitle);
    entries_ = std::move(entries);
    size_ = size;
    open();
}

void ActionMenu::build(Scope& ui) {
    constexpr double kPitch = 55, kFoot = 20;
    const double top = (title_.empty() ? 24 : 66) + (subtitle_.empty() ? 0 : 38), middle = size_.w / 2;
    // With a title, no subtitle and three entries this is 66 + 165 + 20 = 251, unless `size_` asks
    // for more.
    const double height = std::max(size_.h, top + kPitch * static_cast<double>(entries_.size()) + kFoot);
    ui.frame({size_.w, height});
    ui.label(title_, F8).fitted(size_.w - 40).topCentreAt({middle, 22});
    if (!subtitle_.empty()) ui.label(subtitle_).fitted(size_.w - 40).topCentreAt({middle, top - 42});

    double y = top;
    for (const MenuEntry& entry : entries_) {
        // Compared by address, so an earlier entry with the same label is not mistaken for the
        // last. At a height of 400 the last button moves to 325.
        if (&entry == &entries_.back()) y = height - kFoot - kPitch;
        const std::string_view usual = characterCount(entry.label) > 2 ? "32.png" : "39.png";
        GSimpleButton& button = ui.button(entry.label, entry.imageName.empty() ? usual : entry.imageName);
        button.topCentreAt({middle, y}).onTap(entry.action ? entry.action : [this] { close(); });
        y += kPitch;
    }
}

}  // namespace talvero
