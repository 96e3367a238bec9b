#include "game/creatures/creature_parts.h"

#include <fmt/format.h>

#include "game/common/top_bar.h"
#include "platform/numbers.h"
#include "widgets/alpha_controller.h"

namespace talvero {

void CreatureScreen::entered() {
    topBar().hideBtns();
}

void CreatureScreen::addHelpButton(Scope& ui, Action showHelp) {
    ui.iconButton("214.png").at({556, kButtonRow}).onTap(std::move(showHelp));
}

std::string fullName(const std::string& title, const std::string& name) {
    return title.empty() || name.empty() ? title + name : fmt::format("{} · {}", title, name);
}

GTextField& addFigure(Scope& ui, Point position, std::string_view caption, std::string_view value) {
    ui.label(caption, F25).at(position);
    return ui.label(value).fitted(130).at(position + Point{58, 0});
}

GTextField& addFigure(Scope& ui, Point position, std::string_view caption, int value) {
    return addFigure(ui, position, caption, std::to_string(value));
}

double experience(std::string_view text) {
    return static_cast<double>(parseNumber<std::int64_t>(text).value_or(0));
}

BarFill experienceFill(std::string_view exp, std::string_view maxExp) {
    return {.ratio = ratio(experience(exp), experience(maxExp)), .text = fmt::format("{} / {}", exp, maxExp)};
}

GBitmap& addPlusMark(Scope& ui, Point centre) {
    GBitmap& mark = ui.icon("212.png").centredAt(centre);
    ui.hold(AlphaController::addController(mark));
    return mark;
}

ItemSlot::ItemSlot(Plus plus, std::string_view caption) : plus_(plus) {
    setSize(ItemIcon::kSize);
    setMouseEnable(true, false);
    picture(Frames::getItemFrame0());
    caption_ = label(caption).centredAt(ItemIcon::kSize.centre() - Point{0, 4});
    if (plus == Plus::Never) return;
    mark_ = group().at({84, 84}).scaled(0.6);
    addPlusMark(*mark_, {});
}

void ItemSlot::show(int imageID, int quality, ItemIcon::Kind kind) {
    makeEmpty();
    icon_ = add<ItemIcon>(imageID, quality, kind);
    caption_->setVisible(false);
    if (mark_) addChild(mark_->shown(plus_ == Plus::Always));
}

void ItemSlot::show(const ItemRecord* record) {
    record ? show(record->imageID, record->quality) : makeEmpty();
}

void ItemSlot::show(const PetRecord* record) {
    record ? show(record->imageID, record->quality, ItemIcon::Kind::Creature) : makeEmpty();
}

void ItemSlot::makeEmpty() {
    remove(icon_.get());
    caption_->setVisible(true);
    if (mark_) mark_->setVisible(true);
}

}  // namespace talvero
