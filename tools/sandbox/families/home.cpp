/*
 * Answers three requests from the session and the world, keeping no state of its own: going home,
 * the energy record, and the pack's contents.
 */
#include "sandbox/session.h"

namespace talvero::sandbox {
namespace {

void viewPack(Session& session, Reader&) {
    const Player& player = session.player;
    Writer out;
    // Each count precedes its records, which tells the reader where the creatures end and the
    // items begin.
    out.i32(std::ssize(player.creatures));
    for (const Creature& creature : player.creatures) out.append(petRecord(player, creature));
    out.i32(std::ssize(player.items));
    for (const Item& item : player.items) out.append(itemRecord(player, item));
    session.reply(out);
}

}  // namespace

void installHome(Registry& registry) {
    registry.on(TYPE_PLAYER, GO_HOME, [](Session& session, Reader&) { session.sendHome(); });
    registry.on(TYPE_PLAYER, ENERGY_RELIVE,
                [](Session& session, Reader&) { session.reply(energyRecord(session.world)); });
    registry.on(TYPE_PACK, CMD_PACKAGE_VIEW, viewPack);
}

}  // namespace talvero::sandbox
