#pragma once

#include "core/map.h"
#include "core/movie_clip.h"
#include "core/scene.h"
#include "widgets/buttons.h"
#include "widgets/item_icon.h"

namespace talvero {

class RowList;

/// A sprite with a word for each everyday widget, so that a screen reads like its layout. Any other widget is made
/// with `add<Widget>(...)`.
class Scope : public Fluent<Scope, GSprite> {
public:
    /// A scope inside this one: a part that moves, hides or is rebuilt on its own.
    Scope& group() { return add<Scope>(); }
    /// A group that this scope owns, but that is shown on top of another layer.
    Scope& groupOn(SceneLayer layer);

    /// Plain text: safe for names and messages.
    GTextField& label(std::string_view text, const TextFormat& format = F9) { return add<GTextField>(text, format); }
    GTextField& markup(std::string_view markup, const TextFormat& format = F9);

    GBitmap& picture(const std::string& url) { return add<GBitmap>().load(url); }
    GBitmap& picture(const Picture& picture) { return add<GBitmap>(picture); }
    /// An interface picture by its short name, such as "218.png".
    GBitmap& icon(std::string_view shortName);
    /// A backdrop, on the world layer.
    Map& backdrop(const std::string& url);
    /// An animation that plays over and over, until its `playOnceFunc` does something about it.
    GMovieClip& animation(const std::string& url);
    /// An invisible sheet over the whole surface, which swallows every tap.
    GBitmap& blocker();

    GSimpleButton& button(std::string_view label, std::string_view imageName = "27.png",
                          const TextFormat& format = F8) {
        return add<GSimpleButton>(imageName, label, format);
    }
    /// A button whose picture says it all.
    GSimpleButton& iconButton(std::string_view imageName) { return add<GSimpleButton>(imageName); }
    GTabButton& tabs(std::string_view imageName, const TextFormat& format, std::string_view labels, int selected,
                     std::function<void(int)> onSelect);

    ItemIcon& item(const ItemIconRecord& record) { return add<ItemIcon>(record); }
    ItemIcon& item(int imageID, int quality, int code = 0) {
        return add<ItemIcon>(imageID, quality, ItemIcon::kindOf(code));
    }
    ItemIcon& creature(int imageID, int quality) { return add<ItemIcon>(imageID, quality, ItemIcon::Kind::Creature); }

    /// A scrolling list over `area`, with its rows `pitch` apart.
    RowList& rows(const Rect& area, double pitch);

    /// Makes this scope a pop-up's window: a dialog background of that size, in the middle of the surface.
    Scope& frame(Size size);
    /// The title panel of a feature screen. Returns the title.
    GTextField& panel(std::string_view title);
    /// The inner frame of a feature screen.
    GBitmap& innerFrame(const Rect& area);
    // A panel's two ways out, at their usual places.
    GSimpleButton& closeButton() { return iconButton("30.png").at({20, 210}); }
    GSimpleButton& backButton() { return iconButton("33.png").at({504, 210}); }
};

/// A tutorial hook: taps a control as the player would. False when the control is not on display.
bool guideTap(DisplayObject* control, std::optional<Point> local = {});

}  // namespace talvero
