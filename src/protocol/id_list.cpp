/*
 * Spreads a list of ids over as many requests as the 8-bit count demands; an empty list gives
 * none.
 */
#include "protocol/id_list.h"

#include <algorithm>

namespace talvero {

std::vector<GBytesArray> idListRequests(int subCommand, const std::vector<std::string>& ids) {
    constexpr std::size_t kMostIds = 127;
    std::vector<GBytesArray> requests;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (i % kMostIds == 0) {
            // The count precedes its ids, so it is worked out ahead: 300 ids give 127, 127 and 46.
            requests.push_back(request(subCommand).putI8(static_cast<int>(std::min(kMostIds, ids.size() - i))));
        }
        requests.back().putUtf(ids[i]);
    }
    return requests;
}

}  // namespace talvero
