#pragma once

#include "game/pack/picker_view.h"

namespace talvero {

constexpr std::size_t kMostItemFood = 6;

// Nothing that is locked, in use or the devourer itself is offered as food.
bool isFood(const PetRecord& pet, int devourerID);
bool isFood(const ItemRecord& item, int devourerID);

/// Chooses the devourer or the food for either devour screen.
class PetUIView : public PickerView, public Singleton<PetUIView> {
public:
    enum class Role { Devourer, Food };

    struct Request {
        std::string title;
        int mainType = GameConfig::TYPE_PET;
        Role selType = Role::Devourer;
        /// The devourer, when food is chosen.
        int TunData = 0;
        /// Called just before the screen that asked is built again.
        std::function<void(const std::vector<int>& gameIDs)> chosen;
    };

    /// Over the current screen, which it returns to.
    void open(Request request);

private:
    Setup setup() const override;
    bool offersPet(const PetRecord& pet) const override;
    bool offersItem(const ItemRecord& item) const override;
    void confirm(const std::vector<int>& gameIDs) override;

    Request request_;
};

}  // namespace talvero
