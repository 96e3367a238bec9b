/*
 * Shows either a caption or an item's tile in a frame, with an optional pulsing mark. Each `show`
 * passes through `makeEmpty`, so a slot never holds two tiles. Whether it is filled is read from
 * `icon_` alone.
 */
#include "widgets/item_slot.h"

#include "core/frames.h"
#include "widgets/alpha_controller.h"

namespace talvero {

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
    // `mark_` stays unset from here on, which is why the other methods test it before use.
    if (plus == Plus::Never) return;
    mark_ = group().at({84, 84}).scaled(0.6);
    addPlusMark(*mark_, {});
}

void ItemSlot::show(int imageID, int quality, ItemIcon::Kind kind) {
    makeEmpty();
    icon_ = add<ItemIcon>(imageID, quality, kind);
    caption_->setVisible(false);
    // The new tile was added after the mark and would cover it, so the mark is added once more to
    // lie on top.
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
