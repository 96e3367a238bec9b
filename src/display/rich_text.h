#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/pixels.h"

namespace talvero {

struct TextFormat {
    int size = 24;
    Colour colour = 0;

    bool operator==(const TextFormat&) const = default;
};

struct StyledCharacter {
    char32_t character;
    TextFormat format;
};
using StyledText = std::vector<StyledCharacter>;

StyledText plainText(std::string_view text, const TextFormat& format);

/// Markup is `<font color size>`, `<br>` and the usual entities. Other tags are dropped, and an open one runs to the
/// end.
StyledText parseMarkup(std::string_view markup, const TextFormat& format);

/// For every name or message that is spliced into markup.
std::string escapeMarkup(std::string_view text);

}  // namespace talvero
