#pragma once

// The colours that the whole pack is mixed from.

#include <array>

#include "art/geometry.h"

namespace talvero::art {

inline constexpr Color kClear{};
inline constexpr Color kWhite = rgb(0xFFFDF5);
inline constexpr Color kCream = rgb(0xFFF6DC);  ///< rows and plates
inline constexpr Color kPaper = rgb(0xF1DFB4);  ///< the inner frame; also what shows through a JPEG
inline constexpr Color kTan = rgb(0xD9B97F);
inline constexpr Color kGold = rgb(0xF0BE4A);
inline constexpr Color kBronze = rgb(0xB07D35);
inline constexpr Color kBrown = rgb(0x6A3906);  ///< text
inline constexpr Color kWood = rgb(0x6B3A1E);
inline constexpr Color kInk = rgb(0x2A1A12);
inline constexpr Color kRed = rgb(0xC4392B);
inline constexpr Color kOrange = rgb(0xF08A2C);
inline constexpr Color kJade = rgb(0x4FA577);
inline constexpr Color kTeal = rgb(0x2F6F73);
inline constexpr Color kAzure = rgb(0x4A97CF);
inline constexpr Color kViolet = rgb(0x9463C9);
inline constexpr Color kAsh = rgb(0xB4ADA0);  ///< whatever is switched off
inline constexpr Color kSilver = rgb(0xC5CDD6);

/// The colour of quality 1 to 7.
constexpr Color qualityColor(int quality) {
    constexpr std::array kColors{rgb(0x58B04C), rgb(0x4AA6DE), rgb(0x3570D6), rgb(0xA468DB),
                                 rgb(0xC247BE), rgb(0xF29A2E), rgb(0xF0562A)};
    return kColors.at(quality - 1);
}

}  // namespace talvero::art
