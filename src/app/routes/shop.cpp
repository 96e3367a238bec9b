#include "game/common/routes.h"

namespace talvero {

void openShop() {}

void openRecharge() {}

void offerEnergy() {}

}  // namespace talvero
