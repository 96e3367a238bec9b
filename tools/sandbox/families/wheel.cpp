/*
 * Shows a prize wheel and turns it 1, 10 or 50 times for tickets or gold. Both handlers read the
 * same table of prizes, whose order is the order on the board. A spin is paid for in full before
 * the first draw, then each turn draws and grants one prize.
 */
#include "sandbox/session.h"

namespace talvero::sandbox {
namespace {

using namespace content;

constexpr int kGoldPerTurn = 20;
constexpr int kTurnsOfMode[] = {1, 10, 50};

struct Slot {
    Reward prize;
    /// The weights add up to 100.
    int percent;
};
constexpr Slot kSlots[] = {
    {{kCreatures[30].cardCode()}, 1},
    {{kJuniorPill}, 16},
    {{kSummonStone}, 5},
    {{kSilverBag}, 14},
    {{kCreatures[32].fragmentCode()}, 4},
    {{kLuckySachet, 5}, 10},
    {{kGoldenBox}, 2},
    {{kCultivationPill}, 18},
    {{kEnergyPotion}, 8},
    {{kAntiques[7].code}, 3},
    {{kWoodenBox}, 13},
    {{kAdvancedPill}, 6},
};

Reward draw(Random& random) {
    const Slot* slot = kSlots;
    // Walks the slots and takes off each weight passed: a roll of 20 becomes 19, then 3, and stops
    // at the third slot. It ends inside the table only because the weights add up to the highest
    // roll, so keep the two equal.
    for (int roll = random.between(1, 100); roll > slot->percent; ++slot) roll -= slot->percent;
    return slot->prize;
}

void showBoard(Session& session, Reader&) {
    Writer out;
    out.i32(std::ssize(kSlots));
    for (const Slot& slot : kSlots) out.append(iconRecord(slot.prize.code)).utf(kindOf(slot.prize.code).description);
    session.reply(out.i32(session.player.countOf(kWheelTicket)).i32(kGoldPerTurn));
}

void spin(Session& session, Reader& in) {
    const int mode = in.i32();
    if (mode < 0 || mode >= std::ssize(kTurnsOfMode)) return session.refuse("无法转动");
    const int turns = kTurnsOfMode[mode];
    // One kind of payment covers all turns: ten cost 10 tickets if the player holds any, or else
    // 200 gold.
    const bool hasTickets = session.player.countOf(kWheelTicket) > 0;
    if (!session.spend(hasTickets ? Reward{kWheelTicket, turns} : Reward{kGold, turns * kGoldPerTurn})) return;

    Writer out;
    out.i32(turns);
    for (int turn = 0; turn < turns; ++turn) {
        const Reward prize = draw(session.world.random);
        session.grant(prize);
        out.utf(kindOf(prize.code).name).i32(prize.code);
    }
    session.reply(out.i32(session.player.countOf(kWheelTicket)));
}

}  // namespace

void installWheel(Registry& registry) {
    registry.on(TYPE_HUANLING, C_VIEW_WHELL, showBoard);
    registry.on(TYPE_HUANLING, C_CHOOSE_WHELL, spin);
}

}  // namespace talvero::sandbox
