/*
 * Listens for finished deeds and now and then adds creature fragments to a won stage or a summon.
 * The chance is read from ExtraDropState on each deed, so a change takes effect at once.
 */
#include "sandbox/families/extra_drops.h"

#include "sandbox/session.h"

namespace talvero::sandbox {
namespace {

/// Well past the tutorial, whose steps a pop-up would cover.
constexpr int kFirstLevel = 8;

void maybeDrop(Session& session, Deed deed, int) {
    World& world = session.world;
    const int percent = world.state<ExtraDropState>().percent;
    if (deed != Deed::StageWon && deed != Deed::Summon) return;
    // The chance is drawn last, so deeds that cannot drop anything use up no random number.
    if (percent <= 0 || session.player.level < kFirstLevel || !world.random.chance(percent)) return;

    const Reward drop{world.randomCreature(3, 6).fragmentCode(), world.random.between(1, 3)};
    session.grant(drop);
    // True after a summon and false after a won stage.
    const bool showAtOnce = deed == Deed::Summon;
    session.send(TYPE_ACTION, C_ACTION_EXTR_ITEM_INFO, iconRecord(drop.code).flag(showAtOnce).i32(drop.count));
}

}  // namespace

void installExtraDrops(Registry& registry) {
    registry.deedDone.push_back(maybeDrop);
}

}  // namespace talvero::sandbox
