#pragma once

#include "game/creatures/formation_board.h"
#include "net/message_handler.h"
#include "protocol/opponent_line_up.h"

namespace talvero {

/// The one message of the arena family that the rest of the game uses too.
class OpponentLineUpHandler : public MessageHanlder, public Singleton<OpponentLineUpHandler> {
public:
    OpponentLineUpHandler();

    void sendOpenTeams(const std::string& playerID) const;
};

class OtherPlayerElement : public SlotFigure {
public:
    OtherPlayerElement(int slot, int imageID, Action onSelect);
};

/// Another player's line-up, to look at.
class OtherTeamView : public CreatureScreen, public Singleton<OtherTeamView> {
public:
    OpponentLineUpRecord data;

private:
    void build(Scope& ui) override;
    void clickPetHandler(int slot);

    /// Null for the empty slots.
    std::array<Ref<OtherPlayerElement>, kLineUpSlots> elements_;
    Ref<CreatureDetails> details_;
};

}  // namespace talvero
