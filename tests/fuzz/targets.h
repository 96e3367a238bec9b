#pragma once

#include <string_view>

#include "protocol/bytes_array.h"

namespace talvero {

/// Feeds a stream of server frames to a client that has just logged in, and ticks it. The two bytes of a frame that
/// the client ignores say which feature is opened before it, and how a monkey taps after it.
void fuzzFrames(std::string_view input);

/// Reads the input as markup, as each JSON reply, as the manifest, and as each kind of resource.
void fuzzFormats(std::string_view input);

}  // namespace talvero
