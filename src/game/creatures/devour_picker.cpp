/*
 * Offers the creatures or items that can take the requested role and hands the picks to the screen
 * that asked. open stores the request first, since setup and both filters read it.
 */
#include "game/creatures/devour_picker.h"

namespace talvero {

bool isFood(const PetRecord& pet, int devourerID) {
    return !pet.isMainPet && !pet.isInLock && !pet.getIsInTeam() && pet.gameID != devourerID;
}

bool isFood(const ItemRecord& item, int devourerID) {
    return !item.isInLock && !item.isWorn() && item.gameID != devourerID;
}

void PetUIView::open(Request request) {
    request_ = std::move(request);
    navigator().setCurrentView(*this, navigator().getCurrentView());
}

PickerView::Setup PetUIView::setup() const {
    // Six ticks are for item food; a devourer, or a creature as food, is a single pick.
    const bool several = request_.selType == Role::Food && request_.mainType != GameConfig::TYPE_PET;
    return {.title = request_.title,
            .mainType = request_.mainType,
            .maxTicks = several ? kMostItemFood : 1,
            .rowPitch = 129};
}

bool PetUIView::offersPet(const PetRecord& pet) const {
    return request_.selType == Role::Food ? isFood(pet, request_.TunData) : !pet.isMainPet;
}

bool PetUIView::offersItem(const ItemRecord& item) const {
    return request_.selType == Role::Devourer || isFood(item, request_.TunData);
}

void PetUIView::confirm(const std::vector<int>& gameIDs) {
    // The picks are handed over before going back, so the returning screen can already use them.
    request_.chosen(gameIDs);
    navigator().back();
}

}  // namespace talvero
