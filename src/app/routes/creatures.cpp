/*
 * Leads to the creature screens, which are singletons: what a screen is to show is stored in it
 * before the navigator switches. `wayBack` is handed on with the switch.
 */
#include "game/common/routes.h"
#include "game/creatures/attribute_view.h"
#include "game/creatures/cultivation_view.h"
#include "game/creatures/item_devour_view.h"
#include "game/creatures/other_team_view.h"
#include "game/creatures/pet_devour_view.h"
#include "game/creatures/pill_chooser.h"
#include "game/creatures/team_view.h"

namespace talvero {

void openTeam(BaseView* wayBack) {
    navigator().setCurrentView(TeamView::getInstance(), wayBack);
}

void openAttributeView(const PetRecord& pet, BaseView* wayBack) {
    AttributeView::getInstance().open(pet, wayBack);
}

void openAttributeTip(const PetRecord& pet, BaseView* wayBack) {
    AttributeTip::getInstance().data = pet;
    navigator().setCurrentView(AttributeTip::getInstance(), wayBack);
}

// The item's code is resolved to a pill first, and the view gets it together with the devourer's
// id.
void openPetDevour(int devourerID, BaseView* wayBack, int usedItemCode) {
    PhagocytosisUIView::getInstance().setTunData(devourerID, pillOfCode(usedItemCode));
    navigator().setCurrentView(PhagocytosisUIView::getInstance(), wayBack);
}

void openItemDevour(int mainType, int devourerID, BaseView* wayBack) {
    OldBookUIView::getInstance().setDevourer(mainType, devourerID);
    navigator().setCurrentView(OldBookUIView::getInstance(), wayBack);
}

void openCultivation(int petID, BaseView* wayBack) {
    PeiYangView::getInstance().setGameID(petID);
    resumeCultivation(wayBack);
}

// Leaves the creature's id untouched, so the screen keeps the one that `openCultivation` set last.
void resumeCultivation(BaseView* wayBack) {
    navigator().setCurrentView(PeiYangView::getInstance(), wayBack);
}

// Sends the player's id through the handler; no view is switched here.
void showOpponentLineUp(const std::string& playerID) {
    OpponentLineUpHandler::getInstance().sendOpenTeams(playerID);
}

}  // namespace talvero
