/*
 * Sends the equipment, lock and line-up requests and writes their replies into the store. A send
 * changes nothing there; the creature or item is edited when the reply comes, and the equipment
 * screens are told last, after the store is up to date. One piece of state spans the two halves:
 * the creature chosen for an item, kept from the request to its reply.
 */
#include "game/creatures/attribute_handler.h"

#include "game/common/pack_store.h"
#include "game/creatures/equipment.h"

namespace talvero {

using namespace CommandConfig;

namespace {

void applyUnload(const WearRecord& wear) {
    PackStore& store = packStore();
    // An item that is not in the antique slot is taken to be in the book slot.
    store.editPet(wearerOf(wear.itemID),
                  [&](PetRecord& pet) { (pet.equItemID == wear.itemID ? pet.equItemID : pet.equBookID) = 0; });
    store.editItem(wear.itemID, [](ItemRecord& item) { item.setWearer(""); });
    UpDateItemTip::getInstance().XieReturnOK();
}

void applyLock(const PetLockRecord& lock) {
    packStore().editPet(lock.gameID, [&](PetRecord& pet) { pet.isInLock = lock.isInLock != 0; });
}

void applyPlaces(const std::vector<TeamPlace>& places) {
    for (const TeamPlace& place : places) {
        packStore().editPet(place.gameID, [&](PetRecord& pet) { pet.isInTeam = place.isInTeam; });
    }
}

}  // namespace

AttributeHandler::AttributeHandler() : MessageHanlder(TYPE_PET) {
    onReply<WearRecord>(PET_EQUIP, [this](const WearRecord& wear) { applyEquip(wear); });
    onReply<WearRecord>(PET_UNLOAD, applyUnload);
    onReply<PetLockRecord>(PET_UNLOCK, applyLock);
    for (const int neverAsked : {PET_TO_FIGHT, PET_UNLOAD_FIGHT, PET_MOVE_FIGHT}) onReply(neverAsked);
    onReply<TeamChangeRecord>(PET_TEAM_CHANGE, [](const TeamChangeRecord& change) { applyPlaces(change.places); });
    onReply<TeamUpdateRecord>(PET_TEAM_UPDATE, [](const TeamUpdateRecord& update) { applyPlaces(update.places); });
}

void AttributeHandler::applyEquip(const WearRecord& wear) {
    PackStore& store = packStore();
    // Taking the entry out uses it up. Without an entry, or with an item the store lacks, no
    // creature is edited, though the wearer's name is still passed on to the store.
    const auto wearer = intendedWearers_.extract(wear.itemID);
    if (const ItemRecord* item = store.item(wear.itemID); item && wearer) {
        const bool antique = item->mainType == GameConfig::TYPE_ANTIQUE;
        store.editPet(wearer.mapped(),
                      [&](PetRecord& pet) { (antique ? pet.equItemID : pet.equBookID) = wear.itemID; });
    }
    store.editItem(wear.itemID, [&](ItemRecord& item) { item.setWearer(wear.wearer); });
    ReplaceUIView::getInstance().returnCHandler();
}

void AttributeHandler::sendInstallItem(int petID, int itemID) {
    // A second request for the same item overwrites the creature of the first.
    intendedWearers_[itemID] = petID;
    sendMessage(request(PET_EQUIP).putI32(petID).putI32(itemID));
}

void AttributeHandler::sendUnloadItem(int petID, int itemID) const {
    sendMessage(request(PET_UNLOAD).putI32(petID).putI32(itemID));
}

void AttributeHandler::sendLock(int petID) const {
    sendMessage(request(PET_UNLOCK).putI32(petID));
}

void AttributeHandler::sendTeamChange(const LineUp& lineUp) const {
    GBytesArray body = request(PET_TEAM_CHANGE);
    // The ids go out in line-up order, with no count before them.
    for (const int gameID : lineUp) body.putI32(gameID);
    sendMessage(body);
}

}  // namespace talvero
