/*
 * Shows one picture for three seconds and another for two, then opens the login; the clock starts
 * once both are loaded.
 */
#include "app/loading_start_view.h"

#include "game/common/routes.h"

namespace talvero {

void LoadingStartView::build(Scope& ui) {
    ui.setMouseEnable(false, false);
    ui.loadAll({"Default@2x.png", "cooperate.png"}, [&ui](const std::vector<LoadFile>& files) {
        // They are never shown again.
        for (const LoadFile& file : files) LoadManager::getInstance().disposeByUrl(file.url);
        GBitmap& shown = ui.picture(files[0].picture);
        // `partner` is a copy, as `files` is only lent to the callback.
        ui.after(3s, [&ui, &shown, partner = files[1].picture] {
            shown.setPicture(partner);
            ui.after(2s, openLogin);
        });
    });
}

}  // namespace talvero
