#pragma once

#include <string>
#include <string_view>

namespace talvero {

class Driver;

/// Runs one line of a script, and answers with one line of JSON.
std::string runCommand(Driver& driver, std::string_view line);

}  // namespace talvero
