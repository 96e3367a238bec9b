#pragma once

#include <functional>
#include <vector>

#include "core/game_config.h"
#include "core/singleton.h"
#include "platform/signal.h"
#include "protocol/pack.h"

namespace talvero {

/// The client's one copy of the player's creatures and items, each list in display order.
///
/// Pushes shift the lists, so a pointer from a look-up is good only until the next change: keep the `gameID`.
class PackStore : public Singleton<PackStore> {
public:
    const std::vector<PetRecord>& pets() const { return pets_; }
    /// Props, antiques, books and fragments, mixed.
    const std::vector<ItemRecord>& items() const { return items_; }
    /// False until the first full read.
    bool isLoaded() const { return loaded_; }

    // Null when the player owns no such thing.
    const PetRecord* pet(int gameID) const;
    const ItemRecord* item(int gameID) const;
    const PetRecord* getPetBySummonCode(int code) const;
    const ItemRecord* itemOfCode(int code) const;

    // What a list shows: the ids, in display order, of the records that pass the filter, if there is one.
    std::vector<int> petIDs(const std::function<bool(const PetRecord&)>& filter = {}) const;
    std::vector<int> itemIDs(int mainType, const std::function<bool(const ItemRecord&)>& filter = {}) const;

    /// Takes a full read, and sorts it.
    void replace(PackViewRecord view);
    // At the end of their lists. A record of the same id gives way, so that a repeated push adds no twin.
    void addPet(PetRecord pet);
    void addItem(ItemRecord item);
    // An id that the store does not hold changes nothing.
    void editPet(int gameID, const std::function<void(PetRecord&)>& edit);
    void editItem(int gameID, const std::function<void(ItemRecord&)>& edit);
    void removePet(int gameID);
    void removeItem(int gameID);

    /// The line-up first, then the rest, each from the highest quality down.
    void sortPets();
    /// What is worn first, from the lowest quality up; then the rest, from the highest down.
    void sortItems();
    /// Swaps the antique of this code with the first antique.
    void sortAncientTop(int code);

    /// Raised after every change with the `mainType` that it touched, `GameConfig::TYPE_PET` for creatures.
    Signal<int> changed;

private:
    std::vector<PetRecord> pets_;
    std::vector<ItemRecord> items_;
    bool loaded_ = false;
};

inline PackStore& packStore() {
    return PackStore::getInstance();
}

}  // namespace talvero
