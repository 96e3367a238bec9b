/*
 * Runs the sandbox as a command-line program: reads the options, prints the base URL, and polls
 * until a signal asks it to stop. It exits with 2 for bad arguments, 1 for a system error and 0
 * after a requested stop.
 */
#include <charconv>
#include <csignal>
#include <cstdio>
#include <optional>
#include <string_view>
#include <system_error>
#include <thread>

#include "sandbox/sandbox.h"

namespace {

using namespace talvero::sandbox;
using namespace std::chrono;

// A signal handler may interrupt at any point; this type is one it may portably write.
volatile std::sig_atomic_t stopRequested = 0;

template <class Number>
bool parse(std::string_view text, Number& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be a number: "80x" and an empty text both fail.
    return error == std::errc{} && end == text.data() + text.size();
}

std::optional<Options> readOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view flag = argv[i];
        if (flag == "--veteran") {
            options.veteran = true;
            continue;
        }
        // A flag at the end of the line gets an empty value, which parse() rejects.
        const std::string_view value = ++i < argc ? argv[i] : "";
        const bool understood =
            (flag == "--port" && parse(value, options.port)) || (flag == "--seed" && parse(value, options.seed));
        if (!understood || options.port < 0 || options.port > 65535) return std::nullopt;
    }
    return options;
}

void serve(const Options& options) {
    Sandbox sandbox(options);
    std::puts(sandbox.baseUrl().c_str());
    // Output to a pipe is buffered, so a program waiting for the URL would otherwise not see it
    // yet.
    std::fflush(stdout);
    const auto start = steady_clock::now();
    while (!stopRequested) {
        // Sleeps after an idle poll alone, so a busy exchange is not slowed down. The steady clock
        // keeps the elapsed time from jumping when the system time is changed.
        if (!sandbox.poll(duration_cast<milliseconds>(steady_clock::now() - start))) std::this_thread::sleep_for(10ms);
    }
}

}  // namespace

int main(int argc, char** argv) {
    const auto options = readOptions(argc, argv);
    if (!options) {
        std::fputs("usage: talvero-sandbox [--veteran] [--port N] [--seed N]\n", stderr);
        return 2;
    }
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { stopRequested = 1; });
    try {
        serve(*options);
    } catch (const std::system_error& error) {
        std::fprintf(stderr, "talvero-sandbox: %s\n", error.what());
        return 1;
    }
}
