/*
 * Fills the rows of the ladder's two lists: another player, the player's own standing, and a
 * reward to exchange. The two kinds of standing share addStanding(), and the buttons share one
 * place through addRowButton(). Taps go straight to HighLadderHandler or a route, except on a
 * player's picture, where the caller supplies the action.
 */
#include "game/arena/ladder_rows.h"

#include <fmt/format.h>

#include "core/game_config.h"
#include "game/arena/ladder_handler.h"
#include "game/common/routes.h"
#include "widgets/counters.h"
#include "widgets/paragraph.h"

// The captions of the numbers are part of the rows' pictures.

namespace talvero {
namespace {

void addRowButton(Scope& row, std::string_view label, Action action) {
    row.button(label).at({442, 54}).onTap(std::move(action));
}

/// The rank at the left, and from `x` on the name, the level and the power.
void addStanding(Scope& row, const LadderStanding& standing, double x) {
    constexpr double kPlateWidth = 58;
    DigitNumber& rank = row.add<DigitNumber>(standing.sortRank).topCentreAt({45, 64});
    // Only a number too wide for its plate is scaled: a width of 116 gives 0.5, while one of 40
    // keeps its size.
    if (rank.width() > kPlateWidth) rank.setScale(kPlateWidth / rank.width());
    row.label(standing.name).fitted(200).at({x, 12});
    row.label(std::to_string(standing.expLV)).fitted(48).at({x + 46, 48});
    row.label(std::to_string(standing.fightPower)).fitted(98).at({341, 48});
}

}  // namespace

void buildLadderElement(Scope& row, const LadderElement& element, Action pictureTapped) {
    const LadderRowRecord& other = element.record;
    row.icon("9.jpg");
    row.creature(other.iconID, other.quality).at({86, 10}).onTap(std::move(pictureTapped));
    addStanding(row, other, 200);
    row.label(fmt::format("+{}", other.everyIntegrate), F18).fitted(104).at({334, 83});

    // Holds copies of the record and of the choice, so the tap does not depend on the element
    // passed in. The flag is true for TYPE2 and false for TYPE1, which sends a counter-attack.
    const auto fight = [other, challenge = element.type == LadderElement::TYPE2] {
        HighLadderHandler::getInstance().sendToPVPFight(other.playerID, other.sortRank, challenge);
    };
    switch (element.type) {
        case LadderElement::TYPE0: return addRowButton(row, "阵容", [id = other.playerID] { showOpponentLineUp(id); });
        case LadderElement::TYPE1: return addRowButton(row, "反击", fight);
        case LadderElement::TYPE2: return addRowButton(row, "挑战", fight);
        case LadderElement::TYPE3: return;
    }
}

void buildSelfRankElement(Scope& row, const LadderSelfRecord& self) {
    row.icon("11.jpg");
    // This row has no picture, so the text starts at 90 instead of 200.
    addStanding(row, self, 90);
    row.label(std::to_string(self.curIntegrate)).at({341, 13});
    row.label(fmt::format("保持此排名每10分钟{}积分", self.everyIntegrate), F18).fitted(348).at({90, 83});
    // Asks for the whole ladder again, since ranks, attempts and points come in the same record.
    addRowButton(row, "刷新", [] { HighLadderHandler::getInstance().sendOpenLadder(); });
}

void buildLRewardElement(Scope& row, const LadderRewardRecord& reward) {
    row.icon("12.jpg");
    row.item(reward.imageID, GameConfig::VIOLET_COLOR).at({11, 10});
    row.label(reward.towerName).fitted(290).at({125, 15});
    paragraph(row, reward.desp, {125, 48, 310, 70}, F21);
    row.label(std::to_string(reward.consumeIntegrate), F18).fitted(94).at({466, 15});
    // The reply does not name the reward, so sendExchange() also remembers this id.
    addRowButton(row, "兑换", [id = reward.exchangeID] { HighLadderHandler::getInstance().sendExchange(id); });
}

}  // namespace talvero
