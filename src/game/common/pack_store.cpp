/*
 * Keeps the creature and item lists, finds records by a linear scan, and reports changes by type
 * through one signal. Edits work on the stored record in place. Additions go to the end and stay
 * there until a full read or an explicit sort orders the list again.
 */
#include "game/common/pack_store.h"

#include <algorithm>

namespace talvero {
namespace {

using namespace GameConfig;

/// The first record whose field has this value. 0 stands for "none" in ids and codes alike.
template <class List, class Field>
auto* findBy(List& list, Field field, int value) {
    // Zero is turned away before the search, or it would match a record whose field is itself 0.
    const auto found = value == 0 ? list.end() : std::ranges::find(list, value, field);
    return found == list.end() ? nullptr : &*found;
}

template <class Record, class Filter>
std::vector<int> idsOf(const std::vector<Record>& records, Filter filter) {
    std::vector<int> ids;
    for (const Record& record : records) {
        // A record without an id could not be looked up again, so it is left out.
        if (record.gameID != 0 && filter(record)) ids.push_back(record.gameID);
    }
    return ids;
}

}  // namespace

const PetRecord* PackStore::pet(int gameID) const {
    return findBy(pets_, &PetRecord::gameID, gameID);
}

const ItemRecord* PackStore::item(int gameID) const {
    return findBy(items_, &ItemRecord::gameID, gameID);
}

const PetRecord* PackStore::getPetBySummonCode(int code) const {
    return findBy(pets_, &PetRecord::code, code);
}

const ItemRecord* PackStore::itemOfCode(int code) const {
    return findBy(items_, &ItemRecord::code, code);
}

std::vector<int> PackStore::petIDs(const std::function<bool(const PetRecord&)>& filter) const {
    // Calling an empty std::function throws, hence the test before the call.
    return idsOf(pets_, [&](const PetRecord& pet) { return !filter || filter(pet); });
}

std::vector<int> PackStore::itemIDs(int mainType, const std::function<bool(const ItemRecord&)>& filter) const {
    return idsOf(items_,
                 [&](const ItemRecord& item) { return item.mainType == mainType && (!filter || filter(item)); });
}

void PackStore::replace(PackViewRecord view) {
    pets_ = std::move(view.pets);
    items_ = std::move(view.items);
    // Set before the sorts, because they raise the signal and a listener may ask whether the store
    // is loaded.
    loaded_ = true;
    sortPets();
    sortItems();
}

void PackStore::addPet(PetRecord pet) {
    std::erase_if(pets_, [&](const PetRecord& held) { return held.gameID == pet.gameID; });
    pets_.push_back(std::move(pet));
    changed.emit(TYPE_PET);
}

void PackStore::addItem(ItemRecord item) {
    // Replacing an item raises the signal twice: here with the old record's type, then with the
    // new one's.
    removeItem(item.gameID);
    changed.emit(items_.emplace_back(std::move(item)).mainType);
}

void PackStore::editPet(int gameID, const std::function<void(PetRecord&)>& edit) {
    PetRecord* pet = findBy(pets_, &PetRecord::gameID, gameID);
    if (!pet) return;
    edit(*pet);
    changed.emit(TYPE_PET);
}

void PackStore::editItem(int gameID, const std::function<void(ItemRecord&)>& edit) {
    ItemRecord* item = findBy(items_, &ItemRecord::gameID, gameID);
    if (!item) return;
    // The callback must not add or remove items: the pointer is read again below.
    edit(*item);
    changed.emit(item->mainType);
}

void PackStore::removePet(int gameID) {
    if (std::erase_if(pets_, [=](const PetRecord& pet) { return pet.gameID == gameID; }) > 0) changed.emit(TYPE_PET);
}

void PackStore::removeItem(int gameID) {
    const auto found = std::ranges::find(items_, gameID, &ItemRecord::gameID);
    if (found == items_.end()) return;
    // Copied first, since erasing invalidates the iterator.
    const int mainType = found->mainType;
    items_.erase(found);
    changed.emit(mainType);
}

void PackStore::sortPets() {
    // The pair compares the line-up flag before the quality: a member of quality 2 precedes a
    // reserve of quality 5. Equals keep their order.
    std::ranges::stable_sort(pets_, std::greater{},
                             [](const PetRecord& pet) { return std::pair(pet.getIsInTeam(), pet.quality); });
    changed.emit(TYPE_PET);
}

void PackStore::sortItems() {
    std::ranges::stable_sort(items_, std::greater{}, [](const ItemRecord& item) {
        // Negating turns the descending sort round for worn items: qualities 2 and 4 become -2 and
        // -4, so 2 comes first. Unworn, 4 comes first.
        return std::pair(item.isWorn(), item.isWorn() ? -item.quality : item.quality);
    });
    for (const int mainType : {TYPE_ITEM, TYPE_ANTIQUE, TYPE_BOOK, TYPE_CHIP}) changed.emit(mainType);
}

void PackStore::sortAncientTop(int code) {
    ItemRecord* first = findBy(items_, &ItemRecord::mainType, TYPE_ANTIQUE);
    ItemRecord* wanted = findBy(items_, &ItemRecord::code, code);
    // Both pointers lie in one vector, so comparing them compares positions. A match before the
    // first antique cannot be an antique, and the first one itself needs no swap.
    if (!first || !wanted || wanted <= first) return;
    std::swap(*first, *wanted);
    changed.emit(TYPE_ANTIQUE);
}

}  // namespace talvero
