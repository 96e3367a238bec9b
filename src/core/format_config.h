#pragma once

#include "display/display_object.h"
#include "display/rich_text.h"

namespace talvero {

/// The text presets. Their numbers are names, not indices.
inline namespace FormatConfig {

constexpr TextFormat F1{32, 0xFFFFFF};   // boss names
constexpr TextFormat F3{26, 0xFCFFA9};   // announcement line, currencies, names of figures
constexpr TextFormat F4{24, 0x330000};   // values inside progress bars
constexpr TextFormat F6{26, 0xFFCC00};   // creature names
constexpr TextFormat F7{36, 0x6A3906};   // titles
constexpr TextFormat F8{30, 0x6A3906};   // button labels
constexpr TextFormat F9{24, 0x6A3906};   // body text
constexpr TextFormat F10{26, 0x486A00};  // speech
constexpr TextFormat F11{24, 0xFF0000};  // red values
constexpr TextFormat F12{24, 0x0F82CD};  // wearers, newly opened features
constexpr TextFormat F13{30, 0xDCC103};  // summon prices
constexpr TextFormat F14{24, 0xF9D700};  // result lines
constexpr TextFormat F15{34, 0x6A3906};  // tab labels
constexpr TextFormat F16{30, 0xE6D000};  // line-up count
constexpr TextFormat F17{24, 0xE6D000};  // line-up name and power
constexpr TextFormat F18{24, 0x007130};  // green highlights
constexpr TextFormat F19{30, 0x52340B};  // arena score
constexpr TextFormat F21{22, 0x6A3906};  // small counts
constexpr TextFormat F22{34, 0xFFE445};  // stage names
constexpr TextFormat F23{18, 0x6A3906};  // time left on a stage
constexpr TextFormat F24{30, 0x383838};  // labels of inactive buttons
constexpr TextFormat F25{24, 0x007794};  // reward titles, notes
constexpr TextFormat F26{34, 0xECECEC};  // names of closed stages
constexpr TextFormat F27{36, 0xA7C13A};  // the lit line of the intro
constexpr TextFormat F28{24, 0xFFF600};  // tutorial tips
constexpr TextFormat F32{25, 0x000000};  // black notes
constexpr TextFormat F33{35, 0x000000};  // recharge bonus
constexpr TextFormat F34{30, 0x00A0E9};  // devoured experience
constexpr TextFormat F35{24, 0xFFFFFF};  // white on dark pills
constexpr TextFormat F38{40, 0x6A3906};  // options
constexpr TextFormat F39{24, 0x00FFF6};  // tower buffs
constexpr TextFormat F40{35, 0xFF0000};  // recharge price
constexpr TextFormat F41{30, 0xFF0000};  // chat cool-down
constexpr TextFormat F42{24, 0x598A20};  // chat horn
constexpr TextFormat F43{24, 0xFFF000};  // chat lines
constexpr TextFormat F44{35, 0x066F66};  // boss notice
constexpr TextFormat F45{15, 0x000000};  // names under small icons
constexpr TextFormat F46{24, 0xFFF45C};  // compose cost
constexpr TextFormat F48{18, 0xFFFFFF};  // small white notes

/// The outline on the names of stage figures.
constexpr Glow S0{.colour = 0x5F1B10, .alpha = 1, .blur = 4, .strength = 10};
/// The tint of a shadow.
constexpr Colour ct0 = 0x000000;

}  // namespace FormatConfig
}  // namespace talvero
