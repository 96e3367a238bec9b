/*
 * Switches to the pack at once with its way back, while the other two calls only go to the
 * handler.
 */
#include "game/common/routes.h"
#include "game/pack/pack_handler.h"
#include "game/pack/pack_view.h"

namespace talvero {

void requestPack() {
    PackHandler::getInstance().sendOpenPack();
}

void openPack(BaseView* wayBack) {
    navigator().setCurrentView(PackUIView::getInstance(), wayBack);
}

void showPetOfCode(int code) {
    PackHandler::getInstance().sendPetByFragment(code);
}

}  // namespace talvero
