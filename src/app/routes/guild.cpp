#include "game/common/routes.h"

namespace talvero {

void openGuild() {}

}  // namespace talvero
