/*
 * Presents what fragments have turned into: a summoned creature or a composed fragment. In both
 * pop-ups the opening method copies the record into prize_ before open(), since build() draws from
 * it through HaloPanel and then adds its own title and buttons.
 */
#include "game/pack/fragment_results.h"

#include "game/pack/pack_view.h"

namespace talvero {

void TuPoResult::initPanel(const PetRecord& pet) {
    // Leaves the prize on display untouched; a second one is dropped, not queued.
    if (isOpen()) return;
    prize_ = {
        .isCreature = true, .imageID = pet.imageID, .quality = pet.quality, .caption = pet.name, .stars = pet.level};
    open();
}

void TuPoResult::build(Scope& ui) {
    HaloPanel::build(ui, prize_).setY(400);
    ui.label("获得契兽").at(HaloPanel::kTitle);
    ui.label("等级").topRightAt({432, HaloPanel::kTitle.y});
    ui.button("关闭").at({211, HaloPanel::kButtonsY}).onTap([this] { close(); });
}

void ObtainPetResult::init(const FragmentComposeResultRecord& result) {
    if (isOpen()) return;
    // The quality serves twice, for the colour of the halo and as the figure beside the star.
    prize_ = {.imageID = result.imageID, .quality = result.quality, .caption = result.name, .stars = result.quality};
    open();
}

void ObtainPetResult::build(Scope& ui) {
    HaloPanel::build(ui, prize_);
    ui.label("合成成功", F7).topCentreAt({270, 24});
    ui.button("查看", "11.png").at({70, HaloPanel::kButtonsY}).onTap([this] {
        // The tab is chosen before the pack screen is brought up, and the pop-up closes last.
        PackUIView::getInstance().openPackType(PackUIView::TYPE_SP);
        navigator().setCurrentView(PackUIView::getInstance());
        close();
    });
    ui.button("关闭").at({352, HaloPanel::kButtonsY}).onTap([this] { close(); });
}

}  // namespace talvero
