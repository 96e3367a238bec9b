#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace talvero {

/// `text` with every broken sequence replaced by U+FFFD.
std::string validUtf8(std::string_view text);
std::u32string toCharacters(std::string_view text);
std::string toUtf8(std::u32string_view characters);

std::size_t characterCount(std::string_view text);
std::string firstCharacters(std::string_view text, std::size_t count);

/// For each character, whether a line may end after it.
std::vector<bool> lineBreakOpportunities(std::u32string_view characters);

}  // namespace talvero
