#pragma once

#include <string>
#include <string_view>

#include "platform/signal.h"

namespace talvero {

/// Silent unless the client runs with --verbose. Never give it a session id or a signature.
void debugPrint(std::string_view text);
void setVerbose(bool verbose);

/// Something is wrong with a resource or a peer, and the client carries on. Tests fail on one they did not expect.
void warn(const std::string& text);
Connection onWarning(std::function<void(const std::string&)> listener);

}  // namespace talvero
