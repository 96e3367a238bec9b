/*
 * Holds a pointer to the one live `Platform`, set when its constructor body runs and cleared by
 * its destructor, so `platform()` and `timers()` may be called only between the two.
 */
#include "platform/platform.h"

#include <cassert>

namespace talvero {
namespace {

Platform* current = nullptr;

}  // namespace

Platform::Platform(Files folders, Device& host, std::unique_ptr<Audio> speaker)
    : files(std::move(folders)), device(host), audio(std::move(speaker)) {
    assert(!current);
    current = this;
}

Platform::~Platform() {
    current = nullptr;
}

Platform& platform() {
    return *current;
}

Timers& timers() {
    return current->timers;
}

}  // namespace talvero
