#pragma once

#include <variant>

#include "core/app_config.h"

namespace talvero {

struct CommandLine {
    Settings settings;
    /// Only the driver has this flag.
    bool veteran = false;
};

enum class Program {
    Client,
    /// Without an account host it starts a sandbox, so it needs no addresses.
    Driver
};

/// The settings, or the status to exit with after the help or one line about a bad setting has been printed.
std::variant<CommandLine, int> parseCommandLine(int argc, const char* const* argv, Program program);

}  // namespace talvero
