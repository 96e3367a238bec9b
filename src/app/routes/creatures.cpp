#include "game/common/routes.h"

namespace talvero {

void openTeam(BaseView*) {}
void openAttributeView(const PetRecord&, BaseView*) {}
void openAttributeTip(const PetRecord&, BaseView*) {}
void openPetDevour(int, BaseView*, int) {}
void openItemDevour(int, int, BaseView*) {}
void openCultivation(int, BaseView*) {}
void resumeCultivation(BaseView*) {}
void showOpponentLineUp(const std::string&) {}

}  // namespace talvero
