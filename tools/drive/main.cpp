/*
 * Plays the client by commands: each line of standard input runs to its end before its answer goes
 * out, and the next is then read.
 */
#include <csignal>
#include <iostream>

#include <fmt/format.h>

#include "app/settings.h"
#include "drive/driver.h"
#include "drive/script.h"
#include "platform/platform.h"

int main(int argc, char** argv) {
    using namespace talvero;
    // Otherwise writing to a peer that has hung up would end the process.
    std::signal(SIGPIPE, SIG_IGN);
    const auto parsed = parseCommandLine(argc, argv, Program::Driver);
    const auto* line = std::get_if<CommandLine>(&parsed);
    if (!line) return *std::get_if<int>(&parsed);

    Driver driver(line->settings, {.veteran = line->veteran});
    if (!platform().fonts.loaded()) {
        fmt::print(stderr, "talvero-drive: {}\n", platform().fonts.error());
        return 1;
    }
    // endl flushes, so a caller waiting for this answer gets it.
    for (std::string command; std::getline(std::cin, command);) std::cout << runCommand(driver, command) << std::endl;
    return 0;
}
