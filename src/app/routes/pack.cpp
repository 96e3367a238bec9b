#include "game/common/routes.h"

namespace talvero {

void requestPack() {}

void openPack(BaseView*) {}

void showPetOfCode(int) {}

void sortAncientTop(int) {}

}  // namespace talvero
