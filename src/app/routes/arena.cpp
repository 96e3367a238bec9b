#include "game/common/routes.h"

namespace talvero {

void openLadder() {}

void resetLadderAttempts(int, int) {}

}  // namespace talvero
