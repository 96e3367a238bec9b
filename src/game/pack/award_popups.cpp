/*
 * Draws the two award pop-ups and the rows of the longer one. Each build() reads shown(), the
 * front of the queue in AwardPopup, which is filled before opening and popped on closing, so
 * closing a pop-up with more awards waiting leads to a fresh build() for the next one. OpenBox
 * picks its layout by the type of the award, while ShowsTip makes one ShowsData for each entry of
 * its list.
 */
#include "game/pack/award_popups.h"

#include <fmt/format.h>

#include "core/app_config.h"
#include "core/util.h"
#include "game/pack/item_tips.h"
#include "game/pack/pack_rows.h"
#include "widgets/row_list.h"

namespace talvero {
namespace {

constexpr Size kBox{500, 380};

// The coin is placed from the left edge of the finished label, so it stays beside the text however
// long the number is.
void showCoins(Scope& ui, std::string_view coin, const std::string& text) {
    const GTextField& line = ui.label(text).centredAt({kBox.w / 2 + 16, 190});
    ui.icon(coin).centredAt({line.bounds().x - 18, 190});
}

// Keeps the text before the first line break, so "A\r\nB" gives "A"; a text without a break goes
// through shortDescription() instead.
std::string summary(const std::string& description) {
    const std::size_t lineBreak = description.find_first_of("\r\n");
    return lineBreak == std::string::npos ? shortDescription(description) : description.substr(0, lineBreak);
}

void showItem(Scope& ui, const SingleAwardRecord& award) {
    ui.label(fmt::format("{}个{}", award.counts, award.itemName)).fitted(430).centredAt({kBox.w / 2, 125});
    Scope& card = ui.group().at({35, 155});
    // The card is 430 wide in a box of 500, which leaves 35 on either side; what exceeds 124 in
    // height is cut off.
    card.setClip(Rect{0, 0, 430, 124});
    card.icon("14.jpg");
    card.item(award.itemImgID, award.itemQuality, Util::isPetFragment(award.itemCode) ? award.itemCode : 0).at({14, 8});
    card.label(award.itemName).fitted(280).at({136, 3});
    card.label(summary(award.itemDesp)).wrapped(260).at({136, 31});
}

// Gold, silver, energy and experience get a fixed picture, name and quality here. A type without a
// case yields nullopt, which ShowsData has to check.
std::optional<ItemIconRecord> iconOf(const AwardEntryRecord& entry) {
    using Entry = AwardEntryRecord;
    switch (entry.type) {
        case Entry::kItem: return ItemIconRecord{entry.imageID, entry.name, entry.Quality, entry.code};
        case Entry::kPetCard: return ItemIconRecord{entry.imageID, entry.name, entry.Quality, 0, 0, true};
        case Entry::kGold: return ItemIconRecord{501, "金币", 4};
        case Entry::kSilver: return ItemIconRecord{500, "银币", 2};
        case Entry::kEnergy: return ItemIconRecord{512, "活力", 4};
        case Entry::kExperience: return ItemIconRecord{515, "阅历", 2};
        default: return std::nullopt;
    }
}

}  // namespace

void OpenBox::build(Scope& ui) {
    const SingleAwardRecord& award = shown();
    ui.at(kSurface.centre() - kBox.centre());
    ui.icon("24.png");
    ui.button("确定", "39.png").centredAt({kBox.w / 2, 324}).onTap([this] { close(); });
    switch (award.type) {
        case SingleAwardRecord::AWARD_VCOIN: return showCoins(ui, "232.png", fmt::format("金币 {}", award.gold));
        case SingleAwardRecord::AWARD_MONEY: return showCoins(ui, "233.png", fmt::format("银币 {}", award.money));
        case SingleAwardRecord::AWARD_ITEM: return showItem(ui, award);
    }
}

void ShowsTip::build(Scope& ui) {
    // The quantity dialog may still be open when a list of awards is shown, so it is closed first.
    OpensTip::getInstance().close();
    ui.frame({544, 450}).at({50, 300});
    ui.icon("150.png").topCentreAt({272, 28});
    ui.rows({40, 100, 452, 260}, 122).show(shown().AllData, [](Scope& row, const AwardEntryRecord& entry) {
        row.add<ShowsData>(entry).at({24, 0});
    });
    // Kept for guideCloseBtn(), which hands this button to guideTap().
    okBtn_ = ui.button("确定").at({220, 375}).onTap([this] { close(); });
}

ShowsData::ShowsData(const AwardEntryRecord& entry) {
    icon("129.jpg");
    const std::optional<ItemIconRecord> award = iconOf(entry);
    // An entry without an icon leaves a row that has just its background.
    if (!award) return;
    item(*award).at({8, 6});
    label(award->name).fitted(270).at({130, 22});
    label(fmt::format("{}{}", entry.type == AwardEntryRecord::kItem ? "数量 " : "", entry.num)).at({130, 62});
}

}  // namespace talvero
