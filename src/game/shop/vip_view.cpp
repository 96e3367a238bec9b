/*
 * Lists the privileges of the VIP levels as stacked blocks and marks the player's own. getData()
 * stores the standing and the levels without redrawing, whereas UpdateSev() stores the standing
 * and redraws if the screen is built. Both the first drawing and later changes go through
 * showStanding(), so the line and the highlight agree. The shop reads DLev and DNum from here even
 * when this screen is closed.
 */
#include "game/shop/vip_view.h"

#include <utility>

#include <fmt/format.h>

#include "core/app_config.h"
#include "core/tools.h"
#include "core/util.h"
#include "game/common/top_bar.h"
#include "platform/numbers.h"
#include "widgets/scroll_controller.h"

namespace talvero {

/// The privileges of one level, on a ground as high as they need.
class VipData : public Fluent<VipData, Scope> {
public:
    explicit VipData(const VipLevelRecord& level) {
        label(fmt::format("VIP {}", level.lev)).topCentreAt({kWidth / 2, 6});
        double y = 36;
        for (const std::string_view line : split(level.content, "$")) {
            y = label(line).wrapped(kWidth - 36).at({18, y}).bounds().bottom();
        }
        const Size size{kWidth, y + 14};
        setSize(size);
        stretch(normal_, "231.png", size);
        stretch(highlight_, "122.png", size);
    }

    void setBg(bool highlighted) {
        normal_.setVisible(!highlighted);
        highlight_.setVisible(highlighted);
    }

private:
    static constexpr int kWidth = 548;

    void stretch(GBitmap& ground, std::string_view pictureName, Size size) {
        load(iconUrl(pictureName), [&ground, size](const LoadFile& file) {
            constexpr Tools::Band kRows{12, 24}, kColumns{16, 50};
            // However long the server's text is, the picture is no higher than the screen; scaling does the rest.
            const Size painted{size.w, std::min<double>(size.h, AppConfig::AppH)};
            ground.setPicture(Tools::getCurBitmapData_XY(file.picture, painted, kRows, kColumns));
            ground.setSize(size);
        });
    }

    // These initialisers run before the constructor's body, so both grounds are added ahead of the
    // labels and lie behind the text.
    GBitmap& normal_ = add<GBitmap>();
    GBitmap& highlight_ = add<GBitmap>();
};

void VipUIView::getData(VipListRecord list) {
    DLev = list.standing.level;
    DNum = list.standing.goldToNext;
    vipInfo = std::move(list.levels);
}

void VipUIView::UpdateSev(VipStandingRecord standing) {
    DLev = standing.level;
    DNum = standing.goldToNext;
    // showStanding() writes to line_, which stands for a label of the built screen. When closed,
    // the stored values wait for build().
    if (isBuilt()) showStanding();
}

std::string VipUIView::nextLevelLine() const {
    // Widened before adding, so the largest int can't overflow. Level 3 names level 4 as the next.
    return fmt::format("您是VIP {},再充{}金币享受VIP {}", DLev, DNum, std::int64_t{DLev} + 1);
}

void VipUIView::build(Scope& ui) {
    topBar().hideBtns();
    ui.panel("vip特权");
    ui.closeButton().onTap(closeFeature);
    ui.backButton().onTap([] { navigator().back(); });
    ui.icon("119.png").centredAt({320, 306});
    line_ = ui.label("", F25).fitted(570).centredAt({320, 306});
    ui.innerFrame({25, 336, 590, 604});

    ScrollController& list = ui.add<ScrollController>(Rect{42, 348, 566, 580});
    double y = 0;
    for (const VipLevelRecord& level : vipInfo) {
        VipData& block = list.content().add<VipData>(level).at({0, y});
        // These are bare pointers to children of the screen; left() clears them so that none is
        // used after the visit.
        blocks_.push_back(&block);
        y = block.bounds().bottom() + 4;
    }
    list.updateScroll();
    showStanding();
}

void VipUIView::showStanding() {
    line_->setText(nextLevelLine());
    // cmp_equal compares the unsigned index with the signed level by value. Level 3 marks
    // blocks_[2]; level 0 or a negative one marks none.
    for (std::size_t i = 0; i < blocks_.size(); ++i) blocks_[i]->setBg(std::cmp_equal(i + 1, DLev));
}

}  // namespace talvero
