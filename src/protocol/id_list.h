#pragma once

#include <string>
#include <vector>

#include "protocol/bytes_array.h"

namespace talvero {

/// Requests of an 8-bit count and that many ids: as many as it takes to keep each count from wrapping.
std::vector<GBytesArray> idListRequests(int subCommand, const std::vector<std::string>& ids);

template <class Record>
std::vector<std::string> idsOf(const std::vector<Record>& records, std::string Record::*id) {
    std::vector<std::string> ids;
    ids.reserve(records.size());
    for (const Record& record : records) ids.push_back(record.*id);
    return ids;
}

}  // namespace talvero
