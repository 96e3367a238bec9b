#include "game/common/routes.h"

namespace talvero {

void openWorldMap() {}

void resetStageFightCounts() {}

void continueAfterStageFight(int, bool) {}

}  // namespace talvero
