/*
 * Offers the donation options as rows of which one is chosen, and sends the chosen row's position.
 */
#include "game/guild/donate_tip.h"

#include "game/guild/guild_handler.h"
#include "widgets/paragraph.h"

namespace talvero {

void donateTip::build(Scope& ui) {
    ui.frame({544, 450});
    ui.label("公会捐献", F7).topCentreAt({272, 20});
    ui.label("每日可以捐献一次", F25).topCentreAt({272, 66});

    // Each build starts with the first option chosen, whatever was picked at an earlier opening.
    index.assign({0});
    ui.rows({32, 104, 490, 261}, 87).showRows(data.info.size(), [this](Scope& row, std::size_t position) {
        const int option = static_cast<int>(position);
        row.icon("138.jpg");
        paragraph(row, data.info[position], {76, 5, 300, 70});
        index.box(row, option, "48.png").at({410, 14});
        // The whole row chooses the option, not just its box.
        row.onTap([this, option] { index.set(option, true); });
    });

    ui.button("取消").centredAt({150, 398}).onTap([this] { close(); });
    ui.button("捐赠").centredAt({394, 398}).onTap([this] { guild().sendJuan(index.first().value_or(0)); });
}

}  // namespace talvero
