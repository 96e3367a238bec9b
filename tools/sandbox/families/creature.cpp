// Equipment, locks and line-ups.

#include <algorithm>
#include <array>

#include "platform/numbers.h"
#include "sandbox/session.h"

namespace talvero::sandbox {
namespace {

using LineUp = std::array<int, kLineUpSlots>;

// The place on the creature where an item of this kind belongs, as a reference so that callers can
// read, swap or clear it. It holds an item id, with 0 for nothing. Whatever is not an antique maps
// to the book's place, so equip tests wearable() first.
int& placeFor(Creature& creature, const Item& item) {
    return item.kind().type == MainType::Antique ? creature.antiqueId : creature.bookId;
}

void equip(Session& session, Reader& in) {
    Creature* creature = session.player.creature(in.i32());
    const Item* item = session.player.item(in.i32());
    if (!creature || !item || !item->kind().wearable()) return session.refuse("无法装备该物品");
    // An item has at most one wearer. To move it to another creature, the client must unload it
    // first.
    if (session.player.wearerOf(item->id)) return session.refuse("该物品已被装备");
    // The exchange puts the new id in place and returns the old one. If that is not 0, the client
    // gets a separate update for the displaced item.
    if (const int replaced = std::exchange(placeFor(*creature, *item), item->id)) {
        session.send(TYPE_PACK, CMD_ITEM_UPDATEBINADNAME, Writer().i32(replaced).utf(""));
    }
    session.pushCreature(*creature);
    session.reply(Writer().i32(item->id).utf(wearerText(session.player, *item)));
}

void unload(Session& session, Reader& in) {
    Creature* creature = session.player.creature(in.i32());
    const Item* item = session.player.item(in.i32());
    if (!creature || !item || placeFor(*creature, *item) != item->id) return session.refuse("该契兽没有装备此物品");
    // Taken before the place is cleared, because afterwards the item has no wearer to describe.
    const std::string wearer = wearerText(session.player, *item);
    placeFor(*creature, *item) = 0;
    session.pushCreature(*creature);
    session.reply(Writer().i32(item->id).utf(wearer));
}

void toggleLock(Session& session, Reader& in) {
    Creature* creature = session.player.creature(in.i32());
    if (!creature) return session.refuse("契兽不存在");
    // A locked creature cannot be eaten; readCreatureMeal in devour.cpp refuses it as food.
    creature->locked = !creature->locked;
    session.reply(Writer().i32(creature->id).flag(creature->locked));
}

// A line-up may have gaps, written as 0. Every other id must be one of the player's creatures and
// appear once, the main one must be among them, and no more places may be filled than
// lineUpPlaces() allows.
bool isValid(Player& player, const LineUp& ids) {
    int filled = 0;
    bool hasMain = false;
    for (const int id : ids) {
        if (id == 0) continue;
        const Creature* creature = player.creature(id);
        if (!creature || std::ranges::count(ids, id) > 1) return false;
        hasMain |= creature->isMain;
        ++filled;
    }
    return hasMain && filled <= player.lineUpPlaces();
}

void changeLineUp(Session& session, Reader& in) {
    LineUp ids{};
    for (int& id : ids) id = in.i32();
    // Everything is checked before the first slot changes, so a refused request leaves the old
    // line-up as it was.
    if (!isValid(session.player, ids)) return session.refuse("阵容无效");

    Writer benched;
    int benchedCount = 0;
    // Creatures that leave the line-up give up their slots first. Otherwise one that was replaced
    // would share its slot number with its successor, and showLineUp, which takes the first match
    // for a slot, could show the wrong one.
    for (Creature& creature : session.player.creatures) {
        if (creature.slot == kNoSlot || std::ranges::count(ids, creature.id) > 0) continue;
        creature.slot = kNoSlot;
        benched.i32(creature.id).i8(kNoSlot);
        ++benchedCount;
    }
    if (benchedCount > 0) session.send(TYPE_PET, PET_TEAM_UPDATE, Writer().i8(benchedCount).append(benched));

    Writer out;
    for (int slot = 0; const int id : ids) {
        out.i32(id);
        // The slot is the position in the request, gaps included: the ids 7, 0, 9 put creature 7
        // in slot 0 and creature 9 in slot 2. The lookup can be dereferenced because isValid has
        // found every nonzero id.
        if (id != 0) out.i8(session.player.creature(id)->slot = slot);
        ++slot;
    }
    session.reply(out);
}

void showLineUp(Session& session, Reader& in) {
    // Text that is not a number becomes 0 and is looked up like any other id.
    const Player* owner = session.world.playerWithId(parseNumber(in.utf()).value_or(0));
    if (!owner) return session.refuse("玩家不存在");
    Writer out;
    for (int slot = 0; slot < kLineUpSlots; ++slot) {
        const auto creature = std::ranges::find(owner->creatures, slot, &Creature::slot);
        if (creature == owner->creatures.end()) {
            out.i32(0);
            continue;
        }
        out.append(petRecord(*owner, *creature));
        // A place with nothing worn adds nothing to the message, so the length of a creature's
        // part varies.
        for (const int worn : {creature->antiqueId, creature->bookId}) {
            if (const Item* item = owner->item(worn)) out.i8(item->kind().quality).i16(item->kind().image);
        }
    }
    session.reply(out);
}

}  // namespace

void installCreature(Registry& registry) {
    registry.on(TYPE_PET, PET_EQUIP, equip);
    registry.on(TYPE_PET, PET_UNLOAD, unload);
    registry.on(TYPE_PET, PET_UNLOCK, toggleLock);
    registry.on(TYPE_PET, PET_TEAM_CHANGE, changeLineUp);
    registry.on(TYPE_PVP, PVP_PLAYERINFO, showLineUp);
}

}  // namespace talvero::sandbox
