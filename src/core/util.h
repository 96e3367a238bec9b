#pragma once

#include <string>
#include <string_view>

#include "core/game_config.h"
#include "platform/picture.h"
#include "platform/signal.h"

namespace talvero {

class DisplayObject;

/// "27.png" is short for "ui/game/icons/icon27.png".
std::string iconUrl(std::string_view shortName);
/// The sheet of a creature or an NPC.
std::string roleUrl(int imageID);
std::string mapUrl(int mapID);
std::string effectUrl(int effectID);

namespace Util {

constexpr bool isPetFragment(int code) {
    return code / 10'000'000 == GameConfig::TYPE_CHIP;
}
constexpr bool isPetCard(int code) {
    return code / 10'000 == GameConfig::TYPE_PET_CARD;
}

// A negative time counts as 0.
std::string formatDate(int seconds);   ///< 01:02:05
std::string formatDate2(int seconds);  ///< 1时2分
std::string formatDate3(int seconds);  ///< 02:05

/// `text` when it has at most `limit` characters, else its first `kept` and `ellipsis`.
std::string shortened(std::string_view text, std::size_t limit, std::size_t kept, std::string_view ellipsis);

/// A dialog's background.
Picture getTopBG(double width, double height);
/// The inner frame of a feature screen.
Picture getTopBG1(double width, double height);

/// Flies an object to `target`, gaining speed. It stops without a word when the connection or the object goes.
Connection iconMove(DisplayObject& object, Point target, Action done = {}, double speed = 0.8, double acceleration = 5);
/// Fades an object out, likewise.
Connection iconAlpha(DisplayObject& object, double step, Action done = {});

}  // namespace Util
}  // namespace talvero
