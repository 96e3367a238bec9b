#pragma once

#include <string>
#include <string_view>

#include "display/rich_text.h"

namespace talvero {

/// With blanks for its line breaks, so that nobody can make a message pass for two.
std::string onOneLine(std::string_view text);

/// `prefix` and as much of `text` as fits into that many lines of a wrapped field. What is cut ends in "...".
std::string abridged(std::string_view prefix, std::string_view text, const TextFormat& format, double fieldWidth,
                     std::size_t lines);

}  // namespace talvero
