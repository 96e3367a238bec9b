#pragma once

#include "game/creatures/attribute_sheet.h"
#include "game/creatures/creature_parts.h"

namespace talvero {

/// One creature, and for one that the player owns, everything that can be done with it.
class AttributeView : public CreatureScreen, public Singleton<AttributeView> {
public:
    /// Shows the record as it is given. From the next change of the store or the next return on, it shows the store's.
    void open(const PetRecord& pet, BaseView* wayBack);

private:
    void entered() override;
    void build(Scope& ui) override;
    void followStore();
    void refresh();

    PetRecord data;
    bool justOpened_ = false;
    Ref<AttributeSheet> sheet_;
    Ref<Scope> actions_;
};

/// The same sheet without actions, for a player who is choosing in a picker.
class AttributeTip : public CreatureScreen, public Singleton<AttributeTip> {
public:
    PetRecord data;

private:
    void build(Scope& ui) override;
};

}  // namespace talvero
