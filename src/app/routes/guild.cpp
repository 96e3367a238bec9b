/*
 * Tells the guild handler to send; no view is set here.
 */
#include "game/common/routes.h"
#include "game/guild/guild_handler.h"

namespace talvero {

void openGuild() {
    guild().sendSociatyCreateIs();
}

}  // namespace talvero
