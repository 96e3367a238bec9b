#pragma once

#include <map>
#include <optional>
#include <string>

namespace talvero::sandbox {

enum class Service { Probe, Bulletin, Account, Receipt, Manifest, Package, Unknown };

struct HttpFault {
    /// Hangs up without an answer.
    bool refuse = false;
    /// Withholds the answer until this is cleared.
    bool stall = false;
    /// Withholds the second half of the body until this is cleared.
    bool stallHalfway = false;
    /// Hangs up after half of the body.
    bool cutShort = false;
    int status = 200;
    /// Sent in place of the service's own answer.
    std::optional<std::string> body;
};

/// The ways in which a test can make the sandbox misbehave. They take effect at the next poll.
struct Faults {
    std::map<Service, HttpFault> http;
    /// The version that the update manifest names.
    std::string latestVersion = "1.0.0";

    /// Nobody can connect to the game port.
    bool refuseGame = false;
    /// Game requests are recorded but not answered.
    bool ignoreRequests = false;
    /// One byte goes out per poll.
    bool splitFrames = false;
    /// Frames pile up, and go out in one write once this is cleared.
    bool holdFrames = false;
};

}  // namespace talvero::sandbox
