#pragma once

#include "protocol/pack.h"
#include "widgets/scope.h"

namespace talvero {

/// The pulsing "+" that invites a tap.
GBitmap& addPlusMark(Scope& ui, Point centre);

/// A frame for one item or creature.
class ItemSlot : public Fluent<ItemSlot, Scope> {
public:
    enum class Plus { Never, WhileEmpty, Always };

    /// The caption shows while the slot is empty.
    explicit ItemSlot(Plus plus, std::string_view caption = {});

    void show(int imageID, int quality, ItemIcon::Kind kind = ItemIcon::Kind::Item);
    // Null empties the slot.
    void show(const ItemRecord* record);
    void show(const PetRecord* record);
    void makeEmpty();
    bool isFilled() const { return icon_.get() != nullptr; }
    Point centre() const { return position() + ItemIcon::kSize.centre(); }

private:
    Plus plus_;
    Ref<GTextField> caption_;
    Ref<ItemIcon> icon_;
    Ref<Scope> mark_;
};

}  // namespace talvero
