/*
 * Keeps a stack of destroy functions, pushed as singletons are made and run from the top.
 */
#include "core/singleton.h"

#include <vector>

namespace talvero {
namespace {

std::vector<void (*)()> destroyers;

}  // namespace

void registerSingleton(void (*destroy)()) {
    destroyers.push_back(destroy);
}

void destroySingletons() {
    while (!destroyers.empty()) {
        const auto destroy = destroyers.back();
        // Popped before the call, so a singleton registered during destruction is left on the
        // stack for the loop to destroy too.
        destroyers.pop_back();
        destroy();
    }
}

}  // namespace talvero
