#pragma once

#include <vector>

#include "platform/signal.h"

namespace talvero {

/// Fills the dispatch table, and lets the lower layers reach the higher ones for as long as the result is held.
std::vector<Connection> wireUp();

}  // namespace talvero
