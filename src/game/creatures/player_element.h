#pragma once

#include "game/creatures/formation_board.h"

namespace talvero {

/// One slot of the player's line-up: a "+" while it is empty, else a portrait that can be dragged.
class PlayerElement : public SlotFigure {
public:
    explicit PlayerElement(int slot);

    /// Null empties the slot.
    void setCreature(const PetRecord* pet);
    void moveToSlot(int slot);
    /// As a press on the portrait that ends where it began.
    void select();

    int curPosID = 0;
    Scope& jiaContainer = group().at({56, -30});
    Action onSelect;
    std::function<void(Point dropPoint)> onDrop;

private:
    void startDrag(Point pressed);
    void endDrag();

    Connection moves_, release_;
};

}  // namespace talvero
