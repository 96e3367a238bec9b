#pragma once

#include <string>
#include <string_view>

#include "platform/numbers.h"

namespace talvero {

/// A creature's name as it travels: "title·name".
struct DisplayName {
    std::string title;
    std::string name;

    /// A text without a dot is all title; whatever follows a second dot is dropped.
    static DisplayName split(std::string_view text) {
        const auto pieces = talvero::split(text, "·");
        return {.title = std::string(pieces[0]), .name = pieces.size() > 1 ? std::string(pieces[1]) : ""};
    }
};

}  // namespace talvero
