#include "game/common/routes.h"

namespace talvero {

void initChannel() {}

void exitChannel() {}

void openLogin() {}

void disposeLoginResources() {}

}  // namespace talvero
