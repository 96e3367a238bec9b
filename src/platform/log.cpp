/*
 * Prints debug lines to stderr while the switch is on, and passes warnings to the listeners
 * connected through `onWarning`.
 */
#include "platform/log.h"

#include <cstdio>

#include <fmt/format.h>

namespace talvero {
namespace {

bool verboseOutput = false;

Signal<const std::string&>& warnings() {
    // Built on first use, so it is ready even for a caller that runs during static initialisation.
    static Signal<const std::string&> signal;
    return signal;
}

}  // namespace

void debugPrint(std::string_view text) {
    if (verboseOutput) fmt::print(stderr, "{}\n", text);
}

void setVerbose(bool verbose) {
    verboseOutput = verbose;
}

void warn(const std::string& text) {
    warnings().emit(text);
}

Connection onWarning(std::function<void(const std::string&)> listener) {
    return warnings().connect(std::move(listener));
}

}  // namespace talvero
