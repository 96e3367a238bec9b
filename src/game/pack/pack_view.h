#pragma once

#include "protocol/pack.h"
#include "widgets/row_list.h"
#include "widgets/screen.h"

namespace talvero {

/// The pack: everything in the `PackStore` on five tabs, and the way to whatever can be done with it.
class PackUIView : public Screen, public Singleton<PackUIView> {
public:
    /// Creatures, fragments, antiques, books, props.
    enum Tab { TYPE_QS, TYPE_SP, TYPE_GW, TYPE_GJ, TYPE_DJ };

    /// Chooses the tab of the next opening, which is otherwise the one shown last.
    void openPackType(Tab tab) { curTabIndex = tab; }

    bool guideTab();
    bool guideSwallow();

private:
    void build(Scope& ui) override;
    void buildFooter(Scope& ui);
    int shownType() const;
    void reload();
    void showPets();
    void buildPetRow(Scope& row, const PetRecord& pet);
    void buildItemRow(Scope& row, const ItemRecord& item);
    void useProp(const ItemRecord& prop);

    Tab curTabIndex = TYPE_QS;
    Ref<GTabButton> tabs_;
    Ref<RowList> list_;
};

}  // namespace talvero
