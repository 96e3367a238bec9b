/*
 * Decodes the player's creatures and items, both as whole collections and as the pushes that
 * change them. A creature or item is an id followed by a body, and the body readers take the id as
 * an argument, so that the pack list can test it first. Fields are read strictly in message order;
 * braced initializers keep that order because they are evaluated left to right. Some reads depend
 * on an earlier one, such as an item's type, which decides its name's form and its tail.
 */
#include "protocol/pack.h"

#include "core/game_config.h"
#include "protocol/display_name.h"

namespace talvero {
namespace {

using namespace GameConfig;

// Splits the text only when `hasTitle` is set; otherwise all of it becomes the name and the title
// stays empty.
template <class Record>
void setName(Record& record, std::string text, bool hasTitle) {
    DisplayName parts = hasTitle ? DisplayName::split(text) : DisplayName{.name = std::move(text)};
    record.title = std::move(parts.title);
    record.name = std::move(parts.name);
}

// Reads the fields that depend on `mainType`, which must be set already. Other types have no tail,
// and these fields keep their defaults.
void readItemTail(GBytesArray& in, ItemRecord& item) {
    switch (item.mainType) {
        case TYPE_CHIP:
            item.fromPet = in.i32();
            item.summonCounts = in.i32();
            item.summonNeedMoney = in.i32();
            item.potentialUpCounts = in.i32();
            item.potentialUpMoney = in.i32();
            break;
        case TYPE_ANTIQUE:
        case TYPE_BOOK:
            item.setWearer(in.utf());
            item.exp = in.utf();
            item.upExp = in.utf();
            item.depict = in.utf();
            break;
        case TYPE_ITEM:
            item.isUseModule = in.i8();
            item.isUseLabel = in.i8();
            break;
    }
}

ItemRecord readItemBody(GBytesArray& in, int gameID) {
    ItemRecord item{.gameID = gameID, .mainType = in.i8(), .stuffType = in.i8(), .code = in.i32()};
    setName(item, in.utf(), item.mainType == TYPE_CHIP);
    item.level = in.i16();
    item.quality = in.i8();
    item.counts = in.i32();
    item.imageID = in.i16();
    item.descrip = in.utf();
    item.profession = in.i16();
    item.muchUse = in.i8();
    item.isInLock = in.boolean();
    item.price = in.i32();
    item.enableUse = in.boolean();
    readItemTail(in, item);
    return item;
}

/// A counted list of places, of which those with the id 0 are empty and have no body.
template <class Record>
std::vector<Record> readPlaces(GBytesArray& in, Record (*readBody)(GBytesArray&, int)) {
    std::vector<Record> records;
    // The `ok()` test stops a count larger than the message from looping on. With a count of 3 and
    // the ids 5, 0 and 9, three ids but only two bodies are read.
    for (int left = in.i32(); left > 0 && in.ok(); --left) {
        if (const int gameID = in.i32()) records.push_back(readBody(in, gameID));
    }
    return records;
}

}  // namespace

ResonanceRecord ResonanceRecord::read(GBytesArray& in) {
    return {.name = in.utf(), .desp = in.utf(), .propertyType = in.i32()};
}

PetRecord PetRecord::read(GBytesArray& in) {
    return getPetData(in, in.i32());
}

PetRecord PetRecord::getPetData(GBytesArray& in, int gameID) {
    PetRecord pet{.gameID = gameID, .code = in.i32(), .isMainPet = in.boolean()};
    // `isMainPet` has to be read first, since it decides whether the name is split.
    setName(pet, in.utf(), !pet.isMainPet);
    pet.quality = in.i8();
    pet.fightPower = in.i32();
    pet.imageID = in.i16();
    pet.career = in.i16();
    pet.isInTeam = in.i8();
    pet.isInLock = in.boolean();
    pet.level = in.i16();
    pet.exp = in.utf();
    pet.maxExp = in.utf();
    pet.life = in.i32();
    pet.energy = in.i32();
    pet.force = in.i32();
    pet.intelligence = in.i32();
    pet.potentialLV = in.i16();
    pet.price = in.i32();
    pet.equItemID = in.i32();
    pet.equBookID = in.i32();
    pet.initiaciveSkillDesp = in.utf();
    pet.KillSkillDesp = in.utf();
    pet.unactiveSkillDesp = in.utf();
    pet.skillOrder = in.list(in.i8(), [](GBytesArray& step) { return step.i8(); });
    // Seven lines come without a count; an unused one still takes its place with an empty name.
    for (ResonanceRecord& line : pet.ResonateAttDes) line = ResonanceRecord::read(in);
    pet.descrip = in.utf();
    pet.canHanLing = in.boolean();
    return pet;
}

void ItemRecord::setWearer(std::string_view displayName) {
    DisplayName wearer = DisplayName::split(displayName);
    equiperTitle = std::move(wearer.title);
    equiperName = std::move(wearer.name);
    // The whole text is kept only when both halves came out empty, so that `isWorn()` holds; an
    // empty text still leaves the item unworn.
    if (!isWorn()) equiperTitle = displayName;  // a player may well be called "·"
}

ItemRecord ItemRecord::read(GBytesArray& in) {
    return readItemBody(in, in.i32());
}

PackViewRecord PackViewRecord::read(GBytesArray& in) {
    return {.pets = readPlaces(in, &PetRecord::getPetData), .items = readPlaces(in, &readItemBody)};
}

ItemPushRecord ItemPushRecord::read(GBytesArray& in) {
    ItemPushRecord push{.operation = in.i8()};
    // An unknown operation reads nothing more and leaves the item at its defaults.
    switch (push.operation) {
        case ITEM_SEND_ADD: push.item = ItemRecord::read(in); break;
        // Only these two fields are filled; the rest of `item` is defaults, not the item's real
        // state.
        case ITEM_SEND_UPDATE: push.item = {.gameID = in.i32(), .counts = in.i32()}; break;
        case ITEM_SEND_DEL: push.item.gameID = in.i32(); break;
    }
    return push;
}

PetPushRecord PetPushRecord::read(GBytesArray& in) {
    PetPushRecord push{.operation = in.i8()};
    switch (push.operation) {
        case PET_SEND_ADD:
        case PET_SEND_UPDATE: push.pet = PetRecord::read(in); break;
        case PET_SEND_DEL: push.pet.gameID = in.i32(); break;
    }
    return push;
}

WearerRecord WearerRecord::read(GBytesArray& in) {
    return {.gameID = in.i32(), .wearer = in.utf()};
}

ItemLockRecord ItemLockRecord::read(GBytesArray& in) {
    return {.gameID = in.i32(), .isInLock = in.boolean()};
}

PetExpRecord::Entry PetExpRecord::Entry::read(GBytesArray& in) {
    return {.gameID = in.i32(), .exp = in.utf(), .maxExp = in.utf(), .level = in.i16()};
}

PetExpRecord PetExpRecord::read(GBytesArray& in) {
    return {in.list<Entry>(in.i8())};
}

BreakthroughRecord BreakthroughRecord::read(GBytesArray& in) {
    return {.gameID = in.i32(), .potentialLV = in.i16(), .money = in.i32()};
}

}  // namespace talvero
