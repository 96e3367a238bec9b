#pragma once

#include <string>

namespace talvero {

/// The shortest battle record, in the notation of `wire`: twelve empty slots, no action, a loss, no team entries.
inline std::string emptyLostBattle() {
    return std::string(12 * 8, '0') + " 00000000 00 00 ";
}

}  // namespace talvero
