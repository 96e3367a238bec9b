/*
 * Parses the command line, opens the window and the platform, and runs the client until the window
 * is exiting. A window or font failure ends the run with 1 before the client is built.
 */
#include <csignal>

#include <fmt/format.h>

#include "app/settings.h"
#include "app/talvero.h"
#include "core/load_manager.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "platform/window.h"

namespace talvero {
namespace {

int fail(std::string_view reason) {
    fmt::print(stderr, "talvero: {}\n", reason);
    return 1;
}

void runLoop(Window& window, Talvero& client) {
    const auto start = std::chrono::steady_clock::now();
    const auto now = [start] { return std::chrono::floor<Millis>(std::chrono::steady_clock::now() - start); };
    while (!window.exiting()) {
        client.advanceTo(now());
        client.draw(window.renderer());
        const bool loading = LoadManager::getInstance().busy();
        // Sleeps until the next timer: due at 1200 ms and now 1175 gives 25 ms. Without timers it
        // is about a second, and during loading there is no wait.
        window.pumpEvents(client, loading ? 0ms : timers().nextDue().value_or(now() + 1s) - now());
    }
}

int run(const Settings& settings) {
    const Connection warnings = onWarning([](const std::string& text) { debugPrint("warning: " + text); });
    Window window("岚珀纪", kSurface, settings.size);
    if (!window.error().empty()) return fail(window.error());
    setVerbose(settings.verbose);
    const Platform machine(Files(settings.resources, settings.dataDir), window, openAudio());
    if (!machine.fonts.loaded()) return fail(machine.fonts.error());
    // Built last, so it is destroyed before the window and the platform.
    Talvero client(settings, window.renderer().size());
    runLoop(window, client);
    return 0;
}

}  // namespace
}  // namespace talvero

int main(int argc, char** argv) {
    using namespace talvero;
    // A write to a closed connection then returns an error instead of ending the process.
    std::signal(SIGPIPE, SIG_IGN);
    const auto parsed = parseCommandLine(argc, argv, Program::Client);
    const auto* line = std::get_if<CommandLine>(&parsed);
    return line ? run(line->settings) : *std::get_if<int>(&parsed);
}
