/*
 * Builds the row that shows a player's name and level, leaving the tap action and the button to
 * the screen that uses it.
 */
#include "game/social/friend_data.h"

#include <fmt/format.h>

#include "game/social/message_text.h"

namespace talvero {

FriendData::FriendData(const FriendRecord& player, Action onRowTap) {
    GBitmap& background = icon("132.jpg");
    if (onRowTap) background.onTap(std::move(onRowTap));
    label(onOneLine(player.name)).fitted(200).anchoredAt({0, 0.5}, {22, 32});
    label(fmt::format("阅历 Lv{}", player.lev)).at({240, 16});
}

GSimpleButton& FriendData::addButton(std::string_view label, std::string_view imageName) {
    // Anchored by its right edge, so a wider button grows to the left.
    return button(label, imageName).anchoredAt({1, 0.5}, {554, 34});
}

}  // namespace talvero
