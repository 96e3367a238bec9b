#pragma once

#include <string_view>

#include "drive/driver.h"
#include "protocol/bytes_array.h"

namespace talvero {

/// Gives every input a fresh client, on a tiny screen and without the pack, because stand-ins cost no decoding.
class FuzzTargets {
public:
    FuzzTargets();
    ~FuzzTargets();

    /// Feeds a stream of server frames to a client that has just logged in, and ticks it. The two bytes of a frame that
    /// the client ignores say which feature is opened before it, and how a monkey taps after it. Then the same bytes
    /// arrive once more as a raw stream, cut into pieces, over the client's own connection to the sandbox.
    void fuzzFrames(std::string_view input);
    /// Reads the input as markup, as each JSON reply, as the manifest, and as each kind of resource.
    void fuzzFormats(std::string_view input);

private:
    Driver& freshClient();

    /// What the sandbox sends a veteran between the login message and the home screen.
    std::vector<Bytes> login_;
    /// A pack that holds nothing but the font.
    std::string fontOnly_;
    std::unique_ptr<Driver> driver_;
};

}  // namespace talvero
