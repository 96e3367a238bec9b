/*
 * Collects the food that a star filter lets through, and builds the small menu that asks for the
 * filter.
 */
#include "game/creatures/select_tip.h"

#include <fmt/format.h>

#include "game/common/pack_store.h"
#include "game/creatures/devour_picker.h"

namespace talvero {
namespace {

bool isEssence(const ItemRecord& item) {
    return item.code == 20000999 || item.code == 30000999;
}

}  // namespace

std::vector<int> findXing(int mainType, int devourerID, int stars) {
    std::vector<int> food = packStore().itemIDs(mainType, [=](const ItemRecord& item) {
        // An essence passes whatever its quality.
        return isFood(item, devourerID) && (isEssence(item) || item.quality <= stars);
    });
    // Stable, so that both groups keep the order they came in.
    std::stable_partition(food.begin(), food.end(), [](int gameID) { return isEssence(*packStore().item(gameID)); });
    return food;
}

SelectTip::SelectTip(const std::function<void(int stars)>& pick, const Action& close) {
    constexpr int kMostStars = 3;
    frame({254, 270}).setY(572);
    const auto entry = [this](int row, std::string_view label) -> GSimpleButton& {
        // The rows lie at 22, 79, 136 and, for the closing entry, 193.
        return button(label, "11.png").topCentreAt({127, 22 + 57 * row});
    };
    for (int stars = 1; stars <= kMostStars; ++stars) {
        // Captures copies of both functions, as the buttons outlive the constructor's arguments.
        entry(stars - 1, fmt::format("{}星以下", stars)).onTap([=] {
            close();
            pick(stars);
        });
    }
    entry(kMostStars, "关闭").onTap(close);
}

}  // namespace talvero
