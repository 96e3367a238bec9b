/*
 * Finds out what a player could see by walking the display list from the scene's root. The walk
 * carries a clip that shrinks on the way down, and notes the texts, buttons and pictures that
 * still overlap it. Parents come before children and earlier siblings before later ones, so the
 * results run from bottom to top, which buttonsCalled reverses. Each call takes a new survey, and
 * nothing is kept between calls.
 */
#include "drive/survey.h"

#include <cxxabi.h>

#include "core/app_config.h"
#include "core/navigation.h"
#include "core/scene.h"
#include "core/util.h"
#include "display/text_input.h"
#include "widgets/buttons.h"
#include "widgets/item_icon.h"

namespace talvero {
namespace {

// Takes two opposite corners through global coordinates into the root's own. The minimum and the
// absolute differences keep the size positive when a mirrored object swaps its corners.
Rect onSurface(const DisplayObject& object, const Rect& local) {
    const DisplayObject& root = Scene::getInstance().root;
    const Point a = root.globalToLocal(object.localToGlobal(local.origin()));
    const Point b = root.globalToLocal(object.localToGlobal({local.right(), local.bottom()}));
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(a.x - b.x), std::abs(a.y - b.y)};
}

void noteText(Survey& survey, const TextField& field, const Rect& clip) {
    const bool editable = dynamic_cast<const TextInput*>(&field) != nullptr;
    const Rect area = onSurface(field, field.localBounds()), ink = onSurface(field, field.inkBounds());
    // An input field counts by its whole area, so that an empty one is still found; other text
    // counts by its glyphs.
    if ((editable ? area : ink).intersected(clip).empty()) return;
    // One pixel of slack, so that glyphs which just touch the edge do not count as clipped.
    const Rect room = clip.grown(1);
    const bool clipped = !ink.empty() && !(room.contains(ink.origin()) && room.contains({ink.right(), ink.bottom()}));
    survey.texts.push_back({field.text(), area, area.intersected(clip), editable, clipped});
}

void noteButtons(Survey& survey, const TwoLookButton& button, const Rect& clip) {
    // One empty label, so that a button without text is still noted, by its picture.
    std::vector<std::string> labels{""};
    if (const auto* simple = dynamic_cast<const GSimpleButton*>(&button)) labels = {simple->getButtonText()};
    if (const auto* tabs = dynamic_cast<const GTabButton*>(&button)) labels = tabs->labels();
    Rect area = onSurface(button, button.localBounds());
    // Tabs share the width evenly: three labels on 300 pixels give areas 100 wide, at 0, 100 and
    // 200 from the left edge.
    area.w /= static_cast<double>(labels.size());
    for (const std::string& label : labels) {
        if (!area.intersected(clip).empty())
            survey.buttons.push_back({button.pictureUrl(), label, area, area.intersected(clip)});
        area.x += area.w;
    }
}

// The clip is passed by value, so what one object cuts away affects its descendants but not its
// siblings. A hidden object hides its whole subtree.
void walk(Survey& survey, const DisplayObject& object, Rect clip) {
    if (!object.visible() || object.alpha() <= 0) return;
    if (object.clip()) clip = clip.intersected(onSurface(object, *object.clip()));
    if (const auto* field = dynamic_cast<const TextField*>(&object)) return noteText(survey, *field, clip);
    if (const auto* bitmap = dynamic_cast<const GBitmap*>(&object); bitmap && !bitmap->url().empty()) {
        if (!onSurface(object, object.localBounds()).intersected(clip).empty())
            survey.pictures.push_back(bitmap->url());
    }
    if (const auto* icon = dynamic_cast<const ItemIcon*>(&object)) {
        if (!onSurface(object, object.localBounds()).intersected(clip).empty())
            survey.pictures.push_back(icon->res_url);
    }
    // No return here: a button that is also a container has its children walked as well, so its
    // parts can appear among the texts and pictures.
    if (const auto* button = dynamic_cast<const TwoLookButton*>(&object)) noteButtons(survey, *button, clip);
    if (const auto* container = dynamic_cast<const DisplayContainer*>(&object)) {
        for (const DisplayObject* child : container->children()) walk(survey, *child, clip);
    }
}

}  // namespace

Survey Survey::take() {
    Survey survey;
    walk(survey, Scene::getInstance().root, {{}, kSurface});
    return survey;
}

std::vector<SeenButton> buttonsCalled(std::string_view name) {
    std::vector<SeenButton> buttons = Survey::take().buttons;
    std::erase_if(buttons, [=](const SeenButton& seen) { return seen.label != name && seen.picture != iconUrl(name); });
    std::reverse(buttons.begin(), buttons.end());
    return buttons;
}

std::string currentScreenName() {
    const BaseView* view = navigator().getCurrentView();
    if (!view) return {};
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(typeid(*view).name(), nullptr, nullptr, nullptr), std::free);
    // The demangled name is allocated with malloc, hence std::free above. What follows the last
    // colon is kept: "talvero::HomeView" gives "HomeView". Without a colon, npos + 1 wraps to 0
    // and the whole name stays.
    const std::string_view qualified = name.get();
    return std::string(qualified.substr(qualified.rfind(':') + 1));
}

}  // namespace talvero
