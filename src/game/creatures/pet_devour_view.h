#pragma once

#include "game/creatures/devour_parts.h"
#include "protocol/refine.h"

namespace talvero {

/// One creature devours another, perhaps with a pill that raises the share of experience it gains.
class PhagocytosisUIView : public CreatureScreen, public Singleton<PhagocytosisUIView> {
public:
    /// Begins a visit with this devourer (0 for none) and, when a pill's use leads here, that pill.
    void setTunData(int devourerID, std::optional<DevourPill> usedPill = {});

    /// The answer to a preview.
    void getDate(const DevourPreviewRecord& preview);
    /// The answer to a commit.
    void returnOK(const DevourPreviewRecord& result);

private:
    /// A creature's slot, with its title and name under it.
    struct Seat {
        Ref<ItemSlot> slot;
        Ref<GTextField> title, name;

        void build(Scope& ui, Point position, Action onTap);
        void show(const PetRecord* pet) const;
    };

    void build(Scope& ui) override;
    void buildPreview(Scope& ui);
    void showDevourer();
    void showFood();
    void showPill();
    void showLevels(int level, int potential, const DevourPreviewRecord* expected = nullptr);
    void chooseDevourer();
    void chooseFood();
    void choosePill();
    bool hasMeal() const;
    void requestPreview() const;
    void commit();

    // The devourer and the food.
    int DateObj0 = 0, DateObj1 = 0;
    /// The pill that the player chose here, and the one whose use led here. With neither, the best in the pack is used.
    std::optional<DevourPill> DateObj2, DateObj2_1;
    DevourPill shownPill_ = DevourPill::None;

    Seat devourer_, food_;
    Ref<ItemSlot> pillSlot_;
    Ref<GTextField> pillLine_, inheritanceHint_;
    Ref<Scope> levels_;
    Ref<DevourGauge> gauge_;
};

}  // namespace talvero
