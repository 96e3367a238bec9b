#pragma once

#include <string>
#include <variant>
#include <vector>

#include "protocol/bytes_array.h"

namespace talvero {

/// A value that a dialog's button sends along, in the width of its type.
using DialogParameter = std::variant<bool, std::int8_t, std::int16_t, std::int32_t, std::string>;

/// A dialog button's message type and sub-command in one number.
constexpr int dialogCommand(int type, int subCommand) {
    return type * 65536 + subCommand;
}
constexpr int kNoCommand = -1;

/// The body of the message that a dialog button sends.
GBytesArray dialogCommandBody(int command, const std::vector<DialogParameter>& parameters);

struct ServerPromptRecord {
    int type = 0;
    std::string title, desp, leftBtnText, rightBtnText;
    int leftCommon = kNoCommand, rightCommon = kNoCommand;
    std::vector<DialogParameter> param;
};

/// Without title or parameters.
struct PlainPromptRecord : ServerPromptRecord {
    static PlainPromptRecord read(GBytesArray& in);
};

struct TwoNumberPromptRecord : ServerPromptRecord {
    static TwoNumberPromptRecord read(GBytesArray& in);
};

struct TextPromptRecord : ServerPromptRecord {
    static TextPromptRecord read(GBytesArray& in);
};

}  // namespace talvero
