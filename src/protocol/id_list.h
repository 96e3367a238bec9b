#pragma once

#include <string>
#include <vector>

#include "protocol/bytes_array.h"

namespace talvero {

/// Requests of an 8-bit count and that many ids: as many as it takes to keep each count from wrapping.
std::vector<GBytesArray> idListRequests(int subCommand, const std::vector<std::string>& ids);

}  // namespace talvero
