/*
 * Makes the everyday widgets as children of a scope and returns each by reference, so that the
 * caller can go on chaining its layout. Nearly everything passes through `add` or `picture`, which
 * make the scope the owner. `groupOn` and `backdrop` then show their widget on another layer,
 * although it still belongs to the scope.
 */
#include "widgets/scope.h"

#include "core/app_config.h"
#include "core/frames.h"
#include "core/util.h"
#include "widgets/row_list.h"

namespace talvero {

Scope& Scope::groupOn(SceneLayer layer) {
    Scope& part = group();
    Scene::layer(layer).addChild(part);
    return part;
}

// The label starts empty because text given to `label` is taken as plain; only `setMarkup` reads
// it as markup.
GTextField& Scope::markup(std::string_view markup, const TextFormat& format) {
    GTextField& field = label("", format);
    field.setMarkup(markup);
    return field;
}

GBitmap& Scope::icon(std::string_view shortName) {
    return picture(iconUrl(shortName));
}

Map& Scope::backdrop(const std::string& url) {
    Map& map = add<Map>(url);
    Scene::layer(LAYER_WORLD).addChild(map);
    return map;
}

GMovieClip& Scope::animation(const std::string& url) {
    GMovieClip& clip = add<GMovieClip>(url);
    clip.play();
    clip.eachFrame([&clip] { clip.update(); });
    return clip;
}

// The negated position cancels the scope's own offset: in a scope at (65, 100) the sheet starts at
// (-65, -100). It is read once, so place the scope before calling this.
GBitmap& Scope::blocker() {
    return picture(Frames::getAlpha()).covering({Point{} - position(), kSurface});
}

GTabButton& Scope::tabs(std::string_view imageName, const TextFormat& format, std::string_view labels, int selected,
                        std::function<void(int)> onSelect) {
    GTabButton& strip = add<GTabButton>(iconUrl(imageName), format, labels, std::move(onSelect));
    strip.setSelect(selected);
    return strip;
}

RowList& Scope::rows(const Rect& area, double pitch) {
    return add<RowList>(area, pitch);
}

// The background goes in at index 0, beneath whatever the scope already holds, so this may be
// called after the content is made.
Scope& Scope::frame(Size size) {
    addChildAt(picture(Util::getTopBG(size.w, size.h)), 0);
    return at({std::floor((kSurface.w - size.w) / 2), std::floor((kSurface.h - size.h) / 2)});
}

GTextField& Scope::panel(std::string_view title) {
    Scope& parts = group().at({0, 130});
    parts.setMouseEnable(false, false);
    parts.icon("4.jpg");
    parts.picture(Frames::getPanelBG()).at({0, 59});
    return parts.label(title, F7).fitted(360).topCentreAt({316, 85});
}

GBitmap& Scope::innerFrame(const Rect& area) {
    return picture(Util::getTopBG1(area.w, area.h)).at(area.origin());
}

// True says that the click was dispatched on the control, not that anything handled it.
bool guideTap(DisplayObject* control, std::optional<Point> local) {
    if (!control || !control->stage()) return false;
    control->dispatch(EventType::Click, local);
    return true;
}

}  // namespace talvero
