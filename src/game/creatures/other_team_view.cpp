/*
 * Fetches another player's line-up and shows it for viewing. The request goes out by player ID,
 * and the answer is stored in the view before it is opened, because build reads data. Tapping a
 * figure leads to clickPetHandler, which moves the ring and fills the details.
 */
#include "game/creatures/other_team_view.h"

namespace talvero {

OpponentLineUpHandler::OpponentLineUpHandler() : MessageHanlder(CommandConfig::TYPE_PVP) {
    onReply<OpponentLineUpRecord>(CommandConfig::PVP_PLAYERINFO, [](OpponentLineUpRecord lineUp) {
        OtherTeamView& view = OtherTeamView::getInstance();
        view.data = std::move(lineUp);
        navigator().setCurrentView(view, navigator().getCurrentView());
    });
}

void OpponentLineUpHandler::sendOpenTeams(const std::string& playerID) const {
    sendMessage(request(CommandConfig::PVP_PLAYERINFO).putUtf(playerID));
}

OtherPlayerElement::OtherPlayerElement(int slot, int imageID, Action onSelect) {
    setPosition(kSlotPositions[slot]);
    portrait_.load(roleUrl(imageID)).onTap([this, onSelect = std::move(onSelect)] {
        // Raised above its neighbours, which could otherwise cover part of the selected portrait.
        bringToFront();
        onSelect();
    });
}

void OtherTeamView::build(Scope& ui) {
    ui.panel("对手阵容");
    ui.closeButton().onTap([] { navigator().closeCurModel(); });
    ui.backButton().onTap([] { navigator().back(); });
    ui.add<FormationBoard>().setFightPower(data.teamsFightPower);
    details_ = ui.add<CreatureDetails>(241, ItemSlot::Plus::Never);

    std::optional<int> first;
    for (int slot = 0; slot < kLineUpSlots; ++slot) {
        const OpponentPetRecord& pet = data.teams[slot];
        // A gameID of 0 marks an empty place, which gets no figure. If places 0 and 1 are empty
        // and 2 is filled, 2 is selected at the start; an empty line-up selects nothing.
        if (pet.gameID == 0) continue;
        elements_[slot] = ui.add<OtherPlayerElement>(slot, pet.imageID, [this, slot] { clickPetHandler(slot); });
        if (!first) first = slot;
    }
    if (first) clickPetHandler(*first);
}

void OtherTeamView::clickPetHandler(int slot) {
    for (int each = 0; each < kLineUpSlots; ++each) {
        if (elements_[each]) elements_[each]->setShowHole(each == slot);
    }
    const OpponentPetRecord& pet = data.teams[slot];
    details_->show(&pet);
    ItemSlot &antique = details_->antique, &book = details_->book;
    // The opponent's items are drawn from the image and quality in the record, not looked up in
    // the player's own pack.
    pet.equItemID != 0 ? antique.show(pet.equItemImageID, pet.equItemQuality) : antique.makeEmpty();
    pet.equBookID != 0 ? book.show(pet.equBookImageID, pet.equBookQuality) : book.makeEmpty();
}

}  // namespace talvero
