/*
 * Plain record of deed counts and claimed numbers, with two switches that start on.
 */
#pragma once

#include <map>
#include <set>

#include "sandbox/registry.h"

namespace talvero::sandbox {

struct TaskState {
    std::map<Deed, int> deeds;
    std::set<int> claimed;
    bool sound = true;
    bool chat = true;
};

}  // namespace talvero::sandbox
