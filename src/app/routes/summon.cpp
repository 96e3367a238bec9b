#include "game/common/routes.h"

namespace talvero {

void openSummon(BaseView*) {}

void openResonanceSummon(BaseView*) {}

}  // namespace talvero
