/*
 * Runs a board of nine face-down cards, of which a player may turn as many as the days in `day`. A
 * position has no prize behind it until it is chosen: choose then draws one at random from the
 * deck and moves it to `turned`. Once no choices are left, revealRest shows what remains in the
 * deck.
 */
#include "sandbox/families/login_reward.h"

#include <fmt/format.h>

#include "sandbox/session.h"

namespace talvero::sandbox {
namespace {

using namespace content;

constexpr int kCards = 9;

void check(Session& session, Reader&) {
    session.reply(Writer().flag(session.world.state<LoginRewardState>().choicesLeft > 0));
}

void showBoard(Session& session, Reader&) {
    const auto& state = session.world.state<LoginRewardState>();
    Writer out;
    out.i32(state.day).i32(state.choicesLeft).i32(std::ssize(state.turned));
    for (const auto& [position, prize] : state.turned) out.i32(position).append(iconRecord(prize.code));
    session.reply(out);
}

void choose(Session& session, Reader& in) {
    auto& state = session.world.state<LoginRewardState>();
    const int position = in.i32();
    // Refuses positions outside 1 to 9 and cards already turned. The deck starts with one prize
    // per card and loses one per turn, so a card that passes this check always finds a prize.
    if (state.choicesLeft <= 0 || position < 1 || position > kCards || state.turned.contains(position)) {
        return session.refuse("不能翻开这张牌");
    }
    const auto drawn = state.deck.begin() + session.world.random.between(0, static_cast<int>(state.deck.size()) - 1);
    // Copied both to the board and to a local, because erasing invalidates `drawn`.
    const Reward prize = state.turned[position] = *drawn;
    state.deck.erase(drawn);
    session.grant(prize);
    session.reply(Writer().i32(--state.choicesLeft).i32(position).append(iconRecord(prize.code)));
    session.notice(fmt::format("获得{} x{}", kindOf(prize.code).name, prize.count));
}

void revealRest(Session& session, Reader&) {
    const auto& state = session.world.state<LoginRewardState>();
    // An empty list while choices remain keeps the other prizes hidden. A veteran who has used
    // both choices gets the seven that are left.
    if (state.choicesLeft > 0) return session.reply(Writer().i32(0));
    Writer out;
    out.i32(std::ssize(state.deck));
    for (const Reward prize : state.deck) out.append(iconRecord(prize.code));
    session.reply(out);
}

}  // namespace

// choicesLeft is computed from `day`, which works because `day` is declared first. The deck must
// hold kCards prizes.
LoginRewardState::LoginRewardState(World& world)
    : day(world.veteran ? 2 : 1),
      choicesLeft(day),
      deck{{kGoldBag},         {kSilverBag, 2},   {kSummonStone},
           {kEnergyPotion},    {kWheelTicket, 3}, {kCreatures[16].cardCode()},
           {kAdvancedPill, 2}, {kSilverBox},      {kCreatures[22].fragmentCode(), 3}} {}

void installLoginReward(Registry& registry) {
    registry.on(TYPE_ACTION, CMD_ACTION_CHECK_LOGIN_AWARD, check);
    registry.on(TYPE_ACTION, CMD_ACTION_VIEW_LOGIN_AWARD, showBoard);
    registry.on(TYPE_ACTION, CMD_ACTION_CHOOSE_LOGIN_AWARD, choose);
    registry.on(TYPE_ACTION, CMD_ACTION_VIEW_LEFT_AWARD, revealRest);
}

}  // namespace talvero::sandbox
